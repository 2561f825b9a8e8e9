/*
 * Copies the extended attributes of the file at a path to an open descriptor, one after the other.
 * uebertrageAttribute fetches the list of names, walks through it and has uebertrage read a value
 * and set it on the target. Errors travel as errno numbers, with 0 for success, and a failure is
 * returned together with the path or the attribute name it concerns.
 */
#include "dateiattribute.h"

#include <cerrno>
#include <string_view>
#include <vector>

#include <sys/xattr.h>

namespace rosette {

namespace {

constexpr std::string_view zugriffsliste = "system.posix_acl_access";

// Another writer may change an attribute between asking its size and reading it.
constexpr int leseversuche = 4;

bool vomSystemVergeben(std::string_view name) {
    return name.starts_with("security.") || name.starts_with("trusted.");
}

// The names of the file's attributes, each ending in a zero byte; none where the file system
// keeps no attributes.
int attributnamen(const std::string& pfad, std::vector<char>& namen) {
    for (int versuch = 0; versuch < leseversuche; ++versuch) {
        // The first call only asks for the size. If the list has grown by the second call, that
        // one fails with ERANGE and the next round asks again; a list that shrank is cut to n.
        const ssize_t groesse = ::llistxattr(pfad.c_str(), nullptr, 0);
        if (groesse < 0) {
            return errno == ENOTSUP ? 0 : errno;
        }
        namen.resize(static_cast<std::size_t>(groesse));
        const ssize_t n = ::llistxattr(pfad.c_str(), namen.data(), namen.size());
        if (n >= 0) {
            namen.resize(static_cast<std::size_t>(n));
            return 0;
        }
        if (errno != ERANGE) {
            return errno;
        }
    }
    return ERANGE;
}

// The attribute's value, or an errno; ENODATA when it went away meanwhile.
int attributwert(const std::string& pfad, const char* name, std::vector<char>& wert) {
    for (int versuch = 0; versuch < leseversuche; ++versuch) {
        const ssize_t groesse = ::lgetxattr(pfad.c_str(), name, nullptr, 0);
        if (groesse < 0) {
            return errno;
        }
        wert.resize(static_cast<std::size_t>(groesse));
        const ssize_t n = ::lgetxattr(pfad.c_str(), name, wert.data(), wert.size());
        if (n >= 0) {
            wert.resize(static_cast<std::size_t>(n));
            return 0;
        }
        if (errno != ERANGE) {
            return errno;
        }
    }
    return ERANGE;
}

int uebertrage(const std::string& von, int nach, const char* name) {
    std::vector<char> wert;
    if (const int fehler = attributwert(von, name, wert)) {
        // An attribute removed since the names were listed counts as done, as there is nothing
        // left to set.
        return fehler == ENODATA ? 0 : fehler;
    }
    return ::fsetxattr(nach, name, wert.data(), wert.size(), 0) == 0 ? 0 : errno;
}

} // namespace

Attributergebnis uebertrageAttribute(const std::string& von, int nach, bool mitZugriffsliste) {
    std::vector<char> namen;
    if (const int fehler = attributnamen(von, namen)) {
        return {fehler, von};
    }
    for (std::size_t anfang = 0; anfang < namen.size();) {
        const std::string name(namen.data() + anfang);
        // Steps over the name and its zero byte: for "user.a" and "user.bc" the names start at 0
        // and 7, and 15 ends the loop.
        anfang += name.size() + 1;
        if (name == zugriffsliste && !mitZugriffsliste) {
            // Attributes listed before this one have already been set on the target by now.
            return {EPERM, name};
        }
        const int fehler = uebertrage(von, nach, name.c_str());
        // A failure on a system-assigned name is passed over and the walk goes on.
        if (fehler != 0 && !vomSystemVergeben(name)) {
            return {fehler, name};
        }
    }
    return {};
}

} // namespace rosette
