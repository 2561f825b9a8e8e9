/*
 * Turns the pieces into the text of a DXF file, with dxflib forming the records and Dxftext
 * collecting them in memory. alsAamaDxf sets the order: header, tables, one block per piece, then
 * one insert per block that places the pieces side by side. Coordinates of the pieces go through x
 * and y, which change centimetres to millimetres and turn the y axis round. Layers, text style and
 * block names are referred to by name, so they are defined before the entities that use them.
 */
#include "dxf_schreiber.h"

#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>

namespace rosette {

namespace {

constexpr double millimeterProZentimeter = 10;
// The pieces stand this far apart in the drawing, in millimetres.
constexpr double teilabstand = 20;
constexpr double texthoehe = 5; // millimetres
constexpr int farbeVonEbene = 256;

// dxflib writes through a file stream; this writer keeps the text instead, so that the file is
// written whole through the program's own writer. Group codes and values as dxflib's own
// writer sets them.
class Dxftext final : public DL_WriterA {
public:
    // The base class's helpers for sections and tables end in the virtual dxf calls overridden
    // below, so their records land in text_ as well.
    explicit Dxftext(DL_Codes::version version) : DL_WriterA("", version) {}

    void dxfReal(int gc, double value) const override {
        // to_chars ignores the locale, so the decimal sign is a point on every machine; 12.5
        // becomes "12.500000".
        char puffer[64];
        const auto ende =
            std::to_chars(puffer, puffer + sizeof puffer, value, std::chars_format::fixed, 6);
        zeile(gc, std::string(puffer, ende.ptr));
    }
    void dxfInt(int gc, int value) const override { zeile(gc, std::to_string(value)); }
    void dxfHex(int gc, int value) const override {
        char puffer[16];
        const auto ende = std::to_chars(puffer, puffer + sizeof puffer, value, 16);
        std::string hex(puffer, ende.ptr);
        // to_chars gives small letters; 255 comes out as "ff" and is written as "FF".
        std::transform(hex.begin(), hex.end(), hex.begin(), ::toupper);
        zeile(gc, hex);
    }
    void dxfString(int gc, const char* value) const override { zeile(gc, value); }
    void dxfString(int gc, const std::string& value) const override { zeile(gc, value); }

    std::string text() const { return text_; }

private:
    // Writes one pair of lines, the group code padded to three places: 0 becomes "  0" and 70
    // becomes " 70". The size test keeps the unsigned subtraction from wrapping round for codes of
    // four digits.
    void zeile(int gc, const std::string& wert) const {
        const std::string code = std::to_string(gc);
        text_ +=
            std::string(code.size() < 3 ? 3 - code.size() : 0, ' ') + code + "\n" + wert + "\n";
    }

    // Mutable because dxflib declares the writing methods const.
    mutable std::string text_;
};

// Colour and line type are left to the layer, so an entity looks as tabellen defined its layer.
DL_Attributes auf(const char* ebene) {
    return DL_Attributes(ebene, farbeVonEbene, -1, "BYLAYER", 1.0);
}

double x(const Blattpunkt& p) {
    return p.x * millimeterProZentimeter;
}
// The file's y grows upwards.
double y(const Blattpunkt& p) {
    // A point at (2, 3) cm lands at (20, -30) mm.
    return -p.y * millimeterProZentimeter;
}

void polylinie(DL_Dxf& dxf, Dxftext& dw, const Polygon& punkte, const char* ebene) {
    // The last argument, 1, marks the polyline as closed, so the reader joins the last corner to
    // the first. The vertices must follow directly, up to writePolylineEnd.
    dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(punkte.size()), 0, 0, 1), auf(ebene));
    for (const Blattpunkt& p : punkte) {
        dxf.writeVertex(dw, DL_VertexData(x(p), y(p), 0, 0));
    }
    dxf.writePolylineEnd(dw);
}

void strecke(DL_Dxf& dxf, Dxftext& dw, const Aamastrecke& s, const char* ebene) {
    dxf.writeLine(dw, DL_LineData(x(s.a), y(s.a), 0, x(s.b), y(s.b), 0), auf(ebene));
}

void text(DL_Dxf& dxf, Dxftext& dw, double px, double py, const std::string& inhalt,
          const char* ebene) {
    dxf.writeText(dw,
                  DL_TextData(px, py, 0, px, py, 0, texthoehe, 1, 0, 0, 0, inhalt, "STANDARD", 0),
                  auf(ebene));
}

void tabellen(DL_Dxf& dxf, Dxftext& dw) {
    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0));
    dw.tableEnd();
    // Has to list every layer that block and the inserts draw on. The count below is taken from
    // the array, so a new layer needs only an entry here.
    const char* ebenen[] = {"0",           aamaRand,      aamaEckpunkte,   aamaKerben,
                            aamaFadenlauf, aamaNaehlinie, aamaBeschriftung};
    dw.tableLayers(static_cast<int>(std::size(ebenen)));
    for (const char* e : ebenen) {
        dxf.writeLayer(dw, DL_LayerData(e, 0), DL_Attributes("", 7, -1, "CONTINUOUS", 1.0));
    }
    dw.tableEnd();
    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("STANDARD", 0, 0, 1, 0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dw.sectionEnd();
}

void block(DL_Dxf& dxf, Dxftext& dw, const Aamateil& t) {
    dxf.writeBlock(dw, DL_BlockData(t.blockname, 0, 0, 0, 0));
    polylinie(dxf, dw, t.schnitt, aamaRand);
    for (const Blattpunkt& p : t.schnitt) {
        dxf.writePoint(dw, DL_PointData(x(p), y(p), 0), auf(aamaEckpunkte));
    }
    for (const Aamastrecke& k : t.kerben) {
        strecke(dxf, dw, k, aamaKerben);
    }
    if (t.fadenlauf) {
        strecke(dxf, dw, *t.fadenlauf, aamaFadenlauf);
    }
    polylinie(dxf, dw, t.naht, aamaNaehlinie);
    // The labels hang from the first corner of the sewing line, so that line must not be empty.
    const Blattpunkt ecke = t.naht.front();
    // Lines of text stand two text heights apart, 10 mm. With the corner at y = 0 the name is at
    // -10, the quantity at -20 and the notes start at -30; each later call lowers `zeile` before
    // using it.
    double zeile = y(ecke) - 2 * texthoehe;
    text(dxf, dw, x(ecke), zeile, "Piece Name: " + t.name, aamaRand);
    text(dxf, dw, x(ecke), zeile -= 2 * texthoehe, "Quantity: " + std::to_string(t.anzahl),
         aamaRand);
    for (const std::string& notiz : t.notizen) {
        text(dxf, dw, x(ecke), zeile -= 2 * texthoehe, notiz, aamaBeschriftung);
    }
    dxf.writeEndBlock(dw, t.blockname);
}

// The left and right end of the piece in the file's millimetres.
std::pair<double, double> breite(const Aamateil& t) {
    // Starts from the opposite extremes so that the first corner replaces both; the outline needs
    // at least one corner for the result to be a width.
    double links = std::numeric_limits<double>::max();
    double rechts = std::numeric_limits<double>::lowest();
    for (const Blattpunkt& p : t.schnitt) {
        links = std::min(links, x(p));
        rechts = std::max(rechts, x(p));
    }
    return {links, rechts};
}

} // namespace

std::string alsAamaDxf(const std::vector<Aamateil>& teile) {
    constexpr DL_Codes::version version = DL_Codes::AC1009;
    DL_Dxf dxf;
    // dxflib learns the version only when it opens a file of its own; that file stays empty.
    std::unique_ptr<DL_WriterA>(dxf.out("/dev/null", version));
    // Must have the same version as the one given to dxf.out, since dxflib picks the form of its
    // records by it.
    Dxftext dw(version);
    // Leaves the header section open, so the unit variables can still be added before sectionEnd.
    dxf.writeHeader(dw);
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 4); // millimetres
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, 1); // metric
    dw.sectionEnd();
    tabellen(dxf, dw);
    dw.sectionBlocks();
    for (const Aamateil& t : teile) {
        block(dxf, dw, t);
    }
    dw.sectionEnd();
    dw.sectionEntities();
    double links = 0;
    for (const Aamateil& t : teile) {
        const auto [von, bis] = breite(t);
        // Shifting by `links - von` puts the piece's left edge at `links`, wherever its own frame
        // starts. A piece from -10 to 90 is inserted at 10 and covers 0 to 100; with the gap of 20
        // the next one begins at 120.
        dxf.writeInsert(dw, DL_InsertData(t.blockname, links - von, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0),
                        auf("0"));
        links += bis - von + teilabstand;
    }
    dw.sectionEnd();
    dw.dxfEOF();
    return dw.text();
}

} // namespace rosette
