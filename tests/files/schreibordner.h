/*
 * Gives file tests a scratch folder of their own and helpers to fill, read and inspect it. The
 * fixture makes the folder before each test and deletes it afterwards. Process number and test
 * name are both in its name, so parallel runs don't share one.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rosette::test {

namespace fs = std::filesystem;

inline std::string lese(const fs::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    // An empty file and one that can't be opened both give an empty string.
    inhalt << datei.rdbuf();
    return inhalt.str();
}

inline void legeAn(const fs::path& pfad, const std::string& inhalt) {
    // The temporary stream closes at the end of the statement, so the content is written before
    // the function returns.
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

inline mode_t rechte(const fs::path& pfad) {
    struct stat info {};
    ::stat(pfad.c_str(), &info);
    // Drops the file type bits; a failed stat leaves 0.
    return info.st_mode & 07777;
}

// The number of a process that has ended: a child that exited at once and has been reaped.
inline pid_t beendeterProzess() {
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::_exit(0);
    }
    ::waitpid(kind, nullptr, 0);
    // Without the wait the child would stay a zombie and its number would still be taken.
    return kind;
}

// A fresh folder of the test's own, removed afterwards.
struct Schreibordner : ::testing::Test {
    fs::path ordner;
    void SetUp() override {
        ordner = fs::temp_directory_path() /
                 ("rosette-schreiber-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(ordner);
        fs::create_directories(ordner);
    }
    void TearDown() override {
        // A test may have taken rights from the folder; without them its entries couldn't be
        // deleted.
        fs::permissions(ordner, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(ordner);
    }
    std::set<std::string> eintraege() const {
        std::set<std::string> namen;
        for (const auto& eintrag : fs::directory_iterator(ordner)) {
            namen.insert(eintrag.path().filename().string());
        }
        return namen;
    }
};

} // namespace rosette::test
