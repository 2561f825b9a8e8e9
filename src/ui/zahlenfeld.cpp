/*
 * Adapts the spin box to German numbers: typed text has its points turned into commas before Qt
 * parses it, while shown text comes from mitKomma and the mask.
 */
#include "zahlenfeld.h"

#include "bogenwahl/masseinheit.h"
#include "schablonen/zahltext.h"

#include <QLineEdit>
#include <QLocale>

#include <algorithm>

namespace rosette {

namespace {

// Qt's own parsing, in the one locale whose decimal sign is the comma the field shows.
QString mitDezimalkomma(QString text) {
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

Zahlenfeld::Zahlenfeld(QWidget* eltern) : QDoubleSpinBox(eltern) {
    QLocale deutsch(QLocale::German, QLocale::Germany);
    deutsch.setNumberOptions(QLocale::OmitGroupSeparator);
    setLocale(deutsch);
}

void Zahlenfeld::setzeMaske(std::string maske) {
    maske_ = std::move(maske);
    // A new mask leaves the value as it is, so the text is rewritten here directly.
    lineEdit()->setText(prefix() + textFromValue(value()) + suffix());
}

QString Zahlenfeld::textFromValue(double wert) const {
    return QString::fromStdString(mitKomma(wert, maske_));
}

double Zahlenfeld::valueFromText(const QString& text) const {
    return QDoubleSpinBox::valueFromText(mitDezimalkomma(text));
}

QValidator::State Zahlenfeld::validate(QString& text, int& stelle) const {
    // Checked on a copy, so the field keeps what was typed; one character replaces one, so
    // `stelle` still fits.
    QString komma = mitDezimalkomma(text);
    return QDoubleSpinBox::validate(komma, stelle);
}

void Zahlenfeld::stepBy(int schritte) {
    const double neu = schrittweiter(value(), singleStep(), schritte);
    setValue(std::clamp(neu, minimum(), maximum()));
    selectAll();
}

} // namespace rosette
