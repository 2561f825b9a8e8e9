// A fabric's photo in the window: chosen in the palette, laid by its repeat and turn, each an
// undoable step; a picture that cannot be one is told and changes nothing; a design whose
// photo is missing opens in colours and says which one.
#include "entwurfsfenster.h"

#include "entwurf/fuellen.h"
#include "entwurfsdatei/entwurfsdatei.h"

#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace rosette::test {
namespace {

class Stofffototest : public Entwurfsfenster {
protected:
    QPushButton* knopf(const char* name) {
        return palette().findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QDoubleSpinBox* zahl(const char* name) {
        return palette().findChild<QDoubleSpinBox*>(QString::fromLatin1(name));
    }
    const std::optional<Stoffbild>& bild(int stoff) {
        return dokument().entwurf().stoffe.at(static_cast<std::size_t>(stoff)).bild;
    }
};

TEST_F(Stofffototest, EinFotoWirdGewaehltGelegtUndRueckgaengigGemacht) {
    QImage foto(40, 20, QImage::Format_RGB32);
    foto.fill(Qt::darkGreen);
    ASSERT_TRUE(foto.save(pfad("blaetter.jpg"), "JPEG"));
    palette().waehle(2);
    EXPECT_FALSE(knopf("cmdStoffOhneFoto")->isEnabled());
    EXPECT_FALSE(zahl("numRapport")->isEnabled());
    antworten.foto = pfad("blaetter.jpg");
    knopf("cmdStoffFoto")->click();
    ASSERT_TRUE(bild(2));
    EXPECT_EQ(*bild(2), (Stoffbild{pfad("blaetter.jpg").toStdString(), 10, 0}));
    EXPECT_TRUE(zahl("numRapport")->isEnabled());
    zahl("numRapport")->setValue(25.5);
    zahl("numDrehung")->setValue(-45);
    EXPECT_EQ(*bild(2), (Stoffbild{pfad("blaetter.jpg").toStdString(), 25.5, -45}));
    knopf("cmdStoffOhneFoto")->click();
    EXPECT_FALSE(bild(2));
    for (const char* text : {"Rückgängig: Stofffoto entfernen", "Rückgängig: Stofffoto legen",
                             "Rückgängig: Stofffoto legen", "Rückgängig: Stofffoto wählen"}) {
        EXPECT_EQ(gestaltung().rueckgaengig()->text(), QString::fromUtf8(text));
        gestaltung().rueckgaengig()->trigger();
    }
    EXPECT_EQ(dokument().entwurf().stoffe, standardstoffe());
    EXPECT_FALSE(zahl("numRapport")->isEnabled());
}

// A picture file dropped on a fabric of the list gives that fabric the photo; a picture pasted
// with Ctrl+V goes to the chosen fabric, kept as a file of its own.
TEST_F(Stofffototest, EinFotoWirdAufDenStoffGezogenOderEingefuegt) {
    QImage foto(30, 30, QImage::Format_RGB32);
    foto.fill(Qt::yellow);
    ASSERT_TRUE(foto.save(pfad("gelb.png"), "PNG"));
    auto* liste = palette().findChild<QListWidget*>(QStringLiteral("lstStoffe"));
    QMimeData daten;
    daten.setUrls({QUrl::fromLocalFile(pfad("gelb.png"))});
    const QPoint ort = liste->visualItemRect(liste->item(5)).center();
    QDragEnterEvent hinein(ort, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(liste->viewport(), &hinein);
    EXPECT_TRUE(hinein.isAccepted());
    QDropEvent fallen(ort, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(liste->viewport(), &fallen);
    ASSERT_TRUE(bild(5));
    EXPECT_EQ(bild(5)->datei, pfad("gelb.png").toStdString());

    palette().waehle(1);
    QApplication::clipboard()->setImage(foto);
    liste->setFocus();
    QTest::keyClick(liste, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(bild(1));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(bild(1)->datei)).isFile());
    EXPECT_TRUE(QString::fromStdString(bild(1)->datei).endsWith(QStringLiteral(".png")));
    QFile::remove(QString::fromStdString(bild(1)->datei));
}

TEST_F(Stofffototest, WasKeinFotoIstWirdGemeldetUndDerStoffBleibt) {
    QFile text(pfad("notiz.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("kein Bild");
    text.close();
    palette().waehle(0);
    antworten.foto = pfad("notiz.png");
    knopf("cmdStoffFoto")->click();
    EXPECT_FALSE(bild(0));
    ASSERT_FALSE(fang.meldungen.empty());
    EXPECT_EQ(fang.meldungen.back(),
              QStringLiteral("Das Bild „%1“ ist kein Bild im Format PNG oder JPEG. Der Stoff "
                             "bleibt, wie er war.")
                  .arg(pfad("notiz.png")));
    EXPECT_FALSE(gestaltung().rueckgaengig()->isEnabled());
}

// The design keeps the photo's name, so that it shows again once the file is back.
TEST_F(Stofffototest, EinEntwurfOhneSeinFotoOeffnetInFarbenUndSagtWelchesFehlt) {
    Entwurf e;
    e.stoffe[4].bild = Stoffbild{pfad("weg/rosen.jpg").toStdString(), 10, 0};
    e.faerbung = gefuellt({}, {1, 1, Flaechenart::tangential}, Fuellbereich::ganzerRing, 4);
    QFile datei(pfad("rosen.rosette"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QByteArray::fromStdString(entwurfstext(e)));
    datei.close();
    ASSERT_TRUE(entwurf().oeffne(pfad("rosen.rosette")));
    EXPECT_EQ(dokument().entwurf(), e);
    ASSERT_FALSE(fang.meldungen.empty());
    EXPECT_EQ(fang.meldungen.back(),
              QStringLiteral("Nicht jedes Foto des Entwurfs ist da; die Flächen zeigen die Farbe "
                             "ihres Stoffs: „%1“ (Stoff „Stoff 5“) gibt es nicht.")
                  .arg(pfad("weg/rosen.jpg")));
}

} // namespace
} // namespace rosette::test
