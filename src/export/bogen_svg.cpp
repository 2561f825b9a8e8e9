#include "bogen_svg.h"

#include "bogen_wiedergabe.h"

#include <QByteArray>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <QXmlStreamWriter>

#include <array>

namespace rosette {

namespace {

constexpr double millimeterProZentimeter = 10;
// Text metrics are taken from the face at this many pixels to the em and scaled down.
constexpr int bezugsgroesse = 1000;

constexpr std::array alleGruppen{Gruppe::schnittlinie, Gruppe::nahtlinie,    Gruppe::beschriftung,
                                 Gruppe::marken,       Gruppe::pruefquadrat, Gruppe::nahttabelle,
                                 Gruppe::grundriss};

// Micrometres are finer than any plotter or printer; trailing zeros only lengthen the file.
QString mm(double zentimeter) {
    QString zahl = QString::number(zentimeter * millimeterProZentimeter, 'f', 4);
    while (zahl.endsWith(QLatin1Char('0'))) {
        zahl.chop(1);
    }
    if (zahl.endsWith(QLatin1Char('.'))) {
        zahl.chop(1);
    }
    return zahl == QLatin1String("-0") ? QStringLiteral("0") : zahl;
}

QString alsQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString punkteliste(const Linienzug& linie) {
    QStringList punkte;
    for (const Blattpunkt& p : linie.punkte) {
        punkte << mm(p.x) + QLatin1Char(',') + mm(p.y);
    }
    return punkte.join(QLatin1Char(' '));
}

void schreibe(QXmlStreamWriter& xml, const Linienzug& linie) {
    xml.writeEmptyElement(linie.geschlossen ? QStringLiteral("polygon")
                                            : QStringLiteral("polyline"));
    xml.writeAttribute(QStringLiteral("points"), punkteliste(linie));
    // On every line rather than inherited, as some plotter programs read no inheritance.
    xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
    xml.writeAttribute(QStringLiteral("stroke"), QStringLiteral("#000000"));
    xml.writeAttribute(QStringLiteral("stroke-width"), mm(linie.breite));
    QStringList striche;
    for (double laenge : strichmuster(linie.art)) {
        striche << mm(laenge);
    }
    if (!striche.isEmpty()) {
        xml.writeAttribute(QStringLiteral("stroke-dasharray"), striche.join(QLatin1Char(' ')));
    }
}

// Placed by the same metrics as on paper; a centred text is also anchored in the middle, so
// that it stays centred where a viewer substitutes another face.
void schreibe(QXmlStreamWriter& xml, const Blatttext& text) {
    QFont schrift = bogenschrift(text.fett);
    schrift.setPixelSize(bezugsgroesse);
    const QString inhalt = alsQString(text.text);
    const Textmass mass = textmass(QFontMetricsF(schrift), inhalt, bezugsgroesse / text.groesse);
    const Blattpunkt anfang = grundlinienanfang(text, mass);
    const bool mitte = text.anker == Anker::mitte;
    xml.writeStartElement(QStringLiteral("text"));
    xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve")); // runs of blanks
    xml.writeAttribute(QStringLiteral("x"), mm(mitte ? text.ort.x : anfang.x));
    xml.writeAttribute(QStringLiteral("y"), mm(anfang.y));
    xml.writeAttribute(QStringLiteral("font-size"), mm(text.groesse));
    if (text.fett) {
        xml.writeAttribute(QStringLiteral("font-weight"), QStringLiteral("bold"));
    }
    if (mitte) {
        xml.writeAttribute(QStringLiteral("text-anchor"), QStringLiteral("middle"));
    }
    xml.writeCharacters(inhalt);
    xml.writeEndElement();
}

void beginneGruppe(QXmlStreamWriter& xml, Gruppe gruppe) {
    const QString name = alsQString(gruppenname(gruppe));
    xml.writeStartElement(QStringLiteral("g"));
    xml.writeAttribute(QStringLiteral("id"), name);
    xml.writeAttribute(QStringLiteral("inkscape:groupmode"), QStringLiteral("layer"));
    xml.writeAttribute(QStringLiteral("inkscape:label"), name);
}

void schreibeGruppe(QXmlStreamWriter& xml, const Zeichnung& zeichnung, Gruppe gruppe) {
    bool begonnen = false;
    auto beginne = [&] {
        if (!begonnen) {
            beginneGruppe(xml, gruppe);
            begonnen = true;
        }
    };
    for (const Linienzug& linie : zeichnung.linien) {
        if (linie.gruppe == gruppe) {
            beginne();
            schreibe(xml, linie);
        }
    }
    for (const Blatttext& text : zeichnung.texte) {
        if (text.gruppe == gruppe) {
            beginne();
            schreibe(xml, text);
        }
    }
    if (begonnen) {
        xml.writeEndElement();
    }
}

void beginneSvg(QXmlStreamWriter& xml, const Seite& seite) {
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml.writeNamespace(QStringLiteral("http://www.inkscape.org/namespaces/inkscape"),
                       QStringLiteral("inkscape"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    xml.writeAttribute(QStringLiteral("width"), mm(seite.breite) + QStringLiteral("mm"));
    xml.writeAttribute(QStringLiteral("height"), mm(seite.hoehe) + QStringLiteral("mm"));
    xml.writeAttribute(QStringLiteral("viewBox"),
                       QStringLiteral("0 0 %1 %2").arg(mm(seite.breite), mm(seite.hoehe)));
    xml.writeAttribute(QStringLiteral("font-family"),
                       bogenschrift(false).family() + QStringLiteral(", Arial, sans-serif"));
    xml.writeTextElement(QStringLiteral("title"), QStringLiteral("Schablonen"));
}

} // namespace

std::string blattAlsSvg(const Blatt& blatt) {
    QByteArray daten;
    QXmlStreamWriter xml(&daten);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    beginneSvg(xml, blatt.seite);
    for (Gruppe gruppe : alleGruppen) {
        schreibeGruppe(xml, blatt.zeichnung, gruppe);
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return daten.toStdString();
}

std::optional<Schreibfehler> schreibeBlattSvg(Dateischreiber& schreiber, const std::string& pfad,
                                              const Blatt& blatt) {
    return schreiber.schreibe(pfad, blattAlsSvg(blatt));
}

} // namespace rosette
