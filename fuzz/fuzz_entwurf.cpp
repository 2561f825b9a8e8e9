// Arbitrary bytes as a design file: the reader either refuses them with one line that names
// the file, or gives a design that fits its own inputs and comes back the same after being
// written and read again. The strict JSON check and Qt's reader are held against each other:
// an object or a list the strict check takes, Qt takes too.
#include "entwurfsdatei/entwurfsdatei.h"
#include "verlange.h"
#include "json/jsonpruefung.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cstddef>
#include <cstdint>

namespace rosette::fuzz {

namespace {

constexpr const char* name = "f.rosette";

void pruefeGegenQt(const QByteArray& inhalt) {
    const auto streng = pruefeJson(std::string_view(inhalt.constData(), inhalt.size()));
    const auto anfang = inhalt.trimmed();
    if (streng || anfang.isEmpty() || (anfang[0] != '{' && anfang[0] != '[')) {
        return;
    }
    QJsonParseError fehler{};
    QJsonDocument::fromJson(inhalt, &fehler);
    verlange(fehler.error == QJsonParseError::NoError, "streng angenommen, von Qt abgelehnt");
}

void pruefeAbgelehnt(const Lesefehler& fehler) {
    const std::string anfang = "Der Entwurf „f.rosette“ lässt sich nicht öffnen: ";
    verlange(fehler.meldung.rfind(anfang, 0) == 0, "Meldung nennt die Datei nicht");
    verlange(fehler.meldung.size() > anfang.size() + 1, "Meldung ohne Grund");
    verlange(fehler.meldung.find('\n') == std::string::npos, "Meldung mit Zeilenumbruch");
}

void pruefeAngenommen(const Entwurf& entwurf) {
    verlange(!pruefeEntwurf(entwurf), "angenommener Entwurf passt nicht zu seinen Eingaben");
    verlange(normalisiert(entwurf.faerbung) == entwurf.faerbung, "Färbung nicht normalisiert");
    const Entwurfsergebnis wieder =
        entwurfAus(QByteArray::fromStdString(entwurfstext(entwurf)), name);
    const auto* gleich = std::get_if<Entwurf>(&wieder);
    verlange(gleich != nullptr, "geschriebener Entwurf wird abgelehnt");
    verlange(*gleich == entwurf, "geschriebener Entwurf kommt anders zurück");
}

} // namespace

} // namespace rosette::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace rosette;
    const QByteArray inhalt(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    fuzz::pruefeGegenQt(inhalt);
    const Entwurfsergebnis ergebnis = entwurfAus(inhalt, fuzz::name);
    if (const auto* fehler = std::get_if<Lesefehler>(&ergebnis)) {
        fuzz::pruefeAbgelehnt(*fehler);
    } else {
        fuzz::pruefeAngenommen(std::get<Entwurf>(ergebnis));
    }
    return 0;
}
