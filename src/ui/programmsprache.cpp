/*
 * Settles the program's language once at the start and answers later questions about it. The
 * choice is stored as a property of the application object, which installiereSprache() writes and
 * programmsprache() reads; number format and core texts follow from there. The application object
 * must therefore exist before installiereSprache() is called, as it is used unchecked.
 */
#include "programmsprache.h"

#include "sprache/katalog.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>

#include <cstdlib>

namespace rosette {

namespace {

constexpr const char* spracheigenschaft = "rosetteSprache";

std::optional<Sprache> ausText(const QString& text) {
    return spracheAusKuerzel(text.toStdString());
}

} // namespace

std::optional<Sprache> spracheDerArgumente(const QStringList& argumente) {
    const QString option = QLatin1String(sprachoption);
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        // The first option that has a value decides, even if that value names no known language. A
        // bare option at the very end has none and is passed over.
        if (argumente[i] == option && i + 1 < argumente.size()) {
            return ausText(argumente[i + 1]);
        }
        if (argumente[i].startsWith(option + QLatin1Char('='))) {
            // Skips the option's nine characters and the equals sign: "--sprache=en" leaves "en".
            return ausText(argumente[i].mid(option.size() + 1));
        }
    }
    return std::nullopt;
}

QStringList ohneSprachoption(const QStringList& argumente) {
    const QString option = QLatin1String(sprachoption);
    QStringList uebrige;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        if (argumente[i] == option) {
            // Without this skip the "en" of "--sprache en" would remain and could be taken for a
            // file name. If the option comes last, the index just runs past the end and the loop
            // stops.
            ++i; // its value
        } else if (!argumente[i].startsWith(option + QLatin1Char('='))) {
            uebrige.append(argumente[i]);
        }
    }
    return uebrige;
}

Sprache waehleSprache(const QStringList& argumente, const QSettings* einstellungen) {
    if (const auto gewuenscht = spracheDerArgumente(argumente)) {
        return *gewuenscht;
    }
    if (einstellungen != nullptr) {
        if (const auto gewaehlt =
                ausText(einstellungen->value(QLatin1String(spracheinstellung)).toString())) {
            return *gewaehlt;
        }
    }
    // getenv() gives null for a variable that is not set, and that null is passed on as it is.
    return spracheDerUmgebung(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                              std::getenv("LANG"));
}

void installiereSprache(Sprache sprache, QTranslator& programmtexte) {
    // Stored before the catalogue is loaded, so the language holds even if loading fails. The
    // translator is not owned by the application and has to live as long as its texts are wanted.
    QCoreApplication::instance()->setProperty(spracheigenschaft, QLatin1String(kuerzel(sprache)));
    if (sprache == Sprache::englisch &&
        programmtexte.load(QStringLiteral(":/i18n/rosette_en.qm"))) {
        QCoreApplication::installTranslator(&programmtexte);
    }
}

Sprache programmsprache() {
    const QCoreApplication* anwendung = QCoreApplication::instance();
    if (anwendung == nullptr) {
        return Sprache::deutsch;
    }
    return ausText(anwendung->property(spracheigenschaft).toString()).value_or(Sprache::deutsch);
}

QLocale zahlenschreibweise() {
    QLocale schreibweise = programmsprache() == Sprache::englisch
                               ? QLocale(QLocale::English, QLocale::UnitedStates)
                               : QLocale(QLocale::German, QLocale::Germany);
    schreibweise.setNumberOptions(QLocale::OmitGroupSeparator);
    return schreibweise;
}

QString kerntext(std::string_view deutsch) {
    const std::string_view text = uebersetze(programmsprache(), deutsch);
    // A string_view need not end in a null character, hence the explicit size.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace rosette
