#pragma once

#include <string>

namespace rosette {

// The outcome of carrying a file's extended attributes over: 0, or the errno of the first
// attribute that could not be carried, and its name.
struct Attributergebnis {
    int fehler = 0;
    std::string name;
};

// Gives the open file `nach` every extended attribute of the file at `von`: the maker's own
// (user.*) and its access list (system.posix_acl_access, which also holds what the group may).
// Labels the system gives each new file itself (security.*, trusted.*) are left to it where
// they cannot be set. `mitZugriffsliste` false refuses a file that has an access list: its
// entries would then speak for another group than the one they were written for.
Attributergebnis uebertrageAttribute(const std::string& von, int nach, bool mitZugriffsliste);

} // namespace rosette
