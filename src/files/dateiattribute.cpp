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

// Asks `abfrage(puffer, groesse)` first for the size, then for the bytes, as listxattr and
// getxattr answer; 0 or the errno.
template <typename Abfrage> int liesGanz(std::vector<char>& puffer, Abfrage abfrage) {
    for (int versuch = 0; versuch < leseversuche; ++versuch) {
        const ssize_t groesse = abfrage(nullptr, 0);
        if (groesse < 0) {
            return errno;
        }
        puffer.resize(static_cast<std::size_t>(groesse));
        const ssize_t n = abfrage(puffer.data(), puffer.size());
        if (n >= 0) {
            puffer.resize(static_cast<std::size_t>(n));
            return 0;
        }
        if (errno != ERANGE) {
            return errno;
        }
    }
    return ERANGE;
}

// The names of the file's attributes, each ending in a zero byte; none where the file system
// keeps no attributes.
int attributnamen(const std::string& pfad, std::vector<char>& namen) {
    const int fehler = liesGanz(namen, [&pfad](char* puffer, std::size_t groesse) {
        return ::llistxattr(pfad.c_str(), puffer, groesse);
    });
    return fehler == ENOTSUP ? 0 : fehler;
}

// The attribute's value, or an errno; ENODATA when it went away meanwhile.
int attributwert(const std::string& pfad, const char* name, std::vector<char>& wert) {
    return liesGanz(wert, [&pfad, name](char* puffer, std::size_t groesse) {
        return ::lgetxattr(pfad.c_str(), name, puffer, groesse);
    });
}

int uebertrage(const std::string& von, int nach, const char* name) {
    std::vector<char> wert;
    if (const int fehler = attributwert(von, name, wert)) {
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
        anfang += name.size() + 1;
        if (name == zugriffsliste && !mitZugriffsliste) {
            return {EPERM, name};
        }
        const int fehler = uebertrage(von, nach, name.c_str());
        if (fehler != 0 && !vomSystemVergeben(name)) {
            return {fehler, name};
        }
    }
    return {};
}

} // namespace rosette
