#pragma once

#include <QDockWidget>
#include <QString>

#include <functional>
#include <optional>

class QListWidget;
class QPushButton;

namespace rosette {

class Entwurfsdokument;
class Form1;

// "Ansicht" → "Farbvarianten", beside the plan: a small plan picture of every colourway side by
// side, the current one chosen; a click on another makes it current, and the buttons add an
// uncoloured one, copy the current one, rename and remove. Each is a step of the design that undo
// takes back; the plan, the sheets, the fabric requirement and the 3D view show the current one.
class Farbvariantenleiste final : public QDockWidget {
    Q_OBJECT

public:
    Farbvariantenleiste(Form1& fenster, QWidget* eltern);

    // Asks for a colourway's new name; none cancels. Tests answer it without a modal loop.
    std::function<std::optional<QString>(const QString& bisher)> frageName;

protected:
    // A hidden strip draws no pictures; it catches up when shown.
    void showEvent(QShowEvent* ereignis) override;

private:
    QPushButton* knopf(const QString& text, const char* name);
    void zeigeVarianten();
    void wechsle(int index);
    void fuegeHinzu(bool kopie);
    void benenneUm();
    void entferne();

    Form1& fenster_;
    Entwurfsdokument& dokument_;
    QListWidget* liste_ = nullptr;
    bool zeigt_ = false; // while the list is refilled, its selection is no click
};

} // namespace rosette
