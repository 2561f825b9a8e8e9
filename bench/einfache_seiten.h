#pragma once

#include <QByteArray>

#include <cstddef>

namespace rosette {

// A PDF of that many A4 pages written with a plain QPdfWriter, each page with as little as a
// page of the sheets has: a heading, a 5 cm square and two polygons. What writing that many
// pages costs anyway.
QByteArray einfacheSeiten(std::size_t seiten);

} // namespace rosette
