/*
 * Declares the upper layer's function, which unten.cpp includes against the layering.
 */
#pragma once

int oben();
