/*
 * Each test runs inside its own temporary folder: SetUp enters it, fenster() builds the window on
 * first use, and TearDown leaves the folder again.
 */
#include "stuetze/fenstertest.h"

#include <QLabel>

namespace rosette::test {

void Fenstertest::SetUp() {
    ASSERT_TRUE(ordner.isValid());
    vorher_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ordner.path()));
}

void Fenstertest::TearDown() {
    // The window is destroyed while the test's folder is still the working directory.
    fenster_.reset();
    QDir::setCurrent(vorher_);
}

Form1& Fenstertest::fenster() {
    if (!fenster_) {
        fenster_ = std::make_unique<Form1>(*schreiber, fang);
        fenster_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(fenster_.get()));
    }
    return *fenster_;
}

void Fenstertest::tippe(const char* feld, const QString& text) {
    auto& eingabe = element<QLineEdit>(feld);
    eingabe.clear();
    QTest::keyClicks(&eingabe, text);
}

// Does not create the window as element() does, so fenster() must have run before.
QString Fenstertest::status() const {
    return fenster_->findChild<QLabel*>(QStringLiteral("lblAnzeige08"))->text();
}

QByteArray Fenstertest::bericht() const {
    QFile datei(QDir(ordner.path()).filePath(QStringLiteral("rotor.txt")));
    // A file that cannot be opened reads as empty bytes.
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

QStringList Fenstertest::dateien() const {
    return QDir(ordner.path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace rosette::test
