#pragma once

#include <QDoubleSpinBox>

#include <string>

namespace rosette {

// A number field that writes its number as every German text of the program does, with a
// decimal comma whatever the machine's locale, and takes a comma or a point when typed. Its
// arrows step along the grid of whole steps, so that a value between two steps goes to the next
// one rather than on by a step.
class Zahlenfeld final : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit Zahlenfeld(QWidget* eltern = nullptr);

    // The mask the number is shown by, as formatiereZahl reads it; "0.0" unless set.
    void setzeMaske(std::string maske);

    QString textFromValue(double wert) const override;
    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& stelle) const override;
    void stepBy(int schritte) override;

private:
    std::string maske_ = "0.0";
};

} // namespace rosette
