#include "meldungsanzeige.h"

#include <QMessageBox>

namespace rosette {

void Meldungsfenster::zeige(QWidget& fenster, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(programmtitel), text, QMessageBox::Ok,
                    &fenster);
    box.setTextFormat(Qt::PlainText); // the messages keep their leading blanks
    box.setFont(fenster.font());
    box.exec();
}

} // namespace rosette
