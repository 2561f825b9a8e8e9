#pragma once

#include "files/dateischreiber.h"
#include "ui/form1.h"
#include "ui/meldungsanzeige.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace rosette::test {

// Keeps the messages instead of showing them, so a command runs to its end without a modal loop.
class Meldungsfang final : public Meldungsanzeige {
public:
    void zeige(QWidget& fenster, const QString& text) override {
        meldungen.push_back(text);
        if (beimZeigen) {
            beimZeigen(fenster);
        }
    }
    std::vector<QString> meldungen;
    // What a test looks at while the box would stand over the window.
    std::function<void(QWidget&)> beimZeigen;
};

// A window shown off screen, with the current working directory in a fresh temporary folder
// for as long as the test runs, so that "rotor.txt" lands there.
class Fenstertest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The window, created on first use with `schreiber` (tests may replace it before).
    Form1& fenster();
    template <typename T> T& element(const char* name) {
        T* widget = fenster().findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr) {
            throw std::runtime_error(std::string("kein Steuerelement ") + name);
        }
        return *widget;
    }
    void klicke(const char* knopf) {
        QTest::mouseClick(&element<QPushButton>(knopf), Qt::LeftButton);
    }
    void tippe(const char* feld, const QString& text);
    QString status() const;
    QByteArray bericht() const;  // the bytes of "rotor.txt" in the working folder
    QStringList dateien() const; // every entry of the working folder

    QTemporaryDir ordner;
    Dateisystemschreiber dateisystem;
    Dateischreiber* schreiber = &dateisystem;
    Meldungsfang fang;

private:
    QString vorher_;
    std::unique_ptr<Form1> fenster_;
};

} // namespace rosette::test
