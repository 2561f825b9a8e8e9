#pragma once

#include <QStatusBar>
#include <QString>

class QAction;
class QLabel;

namespace rosette {

class Meldungsanzeige;

// The bar below the client area that tells what the window did: which file a command wrote
// and where, what a save put into which file, why something was refused. It keeps the last
// file written, so that its folder can be opened in the file manager.
class Statusleiste final : public QStatusBar {
    Q_OBJECT

public:
    // `meldungen` tells what goes wrong in opening a folder; it must outlive the bar.
    Statusleiste(Meldungsanzeige& meldungen, QWidget* eltern);

    // "<full path> geschrieben", after a folder made for it "Ordner <path> angelegt – …".
    void dateiGeschrieben(const QString& pfad);
    void ordnerAngelegt(const QString& pfad);
    // "<full path> gespeichert – <umfang>", the size or the number of sheets.
    void dateiGespeichert(const QString& pfad, const QString& umfang);
    // "Schablonen gedruckt auf „<drucker>“ – 3 Blätter A3".
    void gedruckt(const QString& drucker, const QString& umfang);
    void bildKopiert();
    // A command drew without writing a file.
    void nichtsGeschrieben();
    // Any other line: a message, a hint.
    void zeige(const QString& text);

    // The whole line, however much of it the bar has room for.
    QString text() const { return text_; }
    // The full path of the last file written or saved; empty before the first.
    QString letzteDatei() const { return letzteDatei_; }

    // "Ordner der letzten Datei öffnen": enabled once a file has been written.
    QAction* ordnerOeffnen() const { return ordnerOeffnen_; }
    void oeffneOrdner();

protected:
    // The line is shortened anew whenever its label changes its width.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void merke(const QString& pfad);
    void passeZeileAn();

    Meldungsanzeige& meldungen_;
    QLabel* zeile_ = nullptr;
    QAction* ordnerOeffnen_ = nullptr;
    QString text_;
    QString letzteDatei_;
    QString neuerOrdner_;
};

// A file's size as the bar tells it, "14,2 kB".
QString dateigroesse(const QString& pfad);

// `pfad` absolute, as a line of the bar shows it: a name with characters that a line cannot
// show is quoted and escaped, as the messages do.
QString vollerPfad(const QString& pfad);

} // namespace rosette
