/*
 * Declares the lower layer's function, on which oben() builds.
 */
#pragma once

int unten();
