/*
 * Checks how a print statement's texts, Tab and Spc become columns and CR LF lines; columns count
 * from 1.
 */
#include "schablonen/druckzeile.h"

#include <gtest/gtest.h>

namespace rosette {
namespace {

TEST(Druckzeile, TabAndSpcPlaceTextsInColumnsCountedInCharacters) {
    Druckstrom s;
    s.schreibe({Tab{10}, "Höhe", Tab{20}, "x", Spc{4}, "ü"});
    // Höhe fills columns 10 to 13, leaving six spaces before 20; counting UTF-8 bytes would leave
    // five.
    EXPECT_EQ(s.text(), std::string(9, ' ') + "Höhe" + std::string(6, ' ') + "x    ü\r\n");
    EXPECT_EQ(s.spalte(), 1);
}

TEST(Druckzeile, AnOpenStatementIsContinuedByTheNext) {
    Druckstrom s;
    s.schreibe({Tab{10}, "06", Tab{14}, "12"}, Zeilenende::nein);
    EXPECT_EQ(s.spalte(), 16);
    s.schreibe({Tab{28}, "14.7"});
    EXPECT_EQ(s.text(), "         06  12            14.7\r\n");
}

TEST(Druckzeile, AnEmptyStatementWritesAnEmptyLine) {
    Druckstrom s;
    s.schreibe({});
    s.schreibe({});
    EXPECT_EQ(s.text(), "\r\n\r\n");
}

TEST(Druckzeile, TabToTheCurrentColumnWritesNothingAndTabBehindItStartsANewLine) {
    Druckstrom s;
    // Column 4 is already reached after abc; column 2 is passed, so e goes to the next line.
    s.schreibe({"abc", Tab{4}, "d", Tab{2}, "e"});
    EXPECT_EQ(s.text(), "abcd\r\n e\r\n");
}

} // namespace
} // namespace rosette
