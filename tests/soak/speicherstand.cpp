/*
 * Reads the process's memory from two sources: the kernel's /proc files give the resident set and
 * its peak, the allocator the live heap. speicherstand() takes the three readings one after
 * another, so they can differ by whatever happens in between.
 */
#include "speicherstand.h"

#include <fstream>
#include <sstream>
#include <string>

#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// GCC sets a macro, Clang answers through __has_feature; that test is nested because a
// preprocessor without __has_feature could not parse it.
#define ROSETTE_MIT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROSETTE_MIT_ASAN 1
#endif
#endif

#ifdef ROSETTE_MIT_ASAN
// From the sanitizer runtime; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace rosette::test {

namespace {

std::size_t residentNow() {
    std::ifstream statm("/proc/self/statm");
    std::size_t gesamt = 0;
    std::size_t resident = 0;
    statm >> gesamt >> resident;
    // statm counts pages: 2560 pages of 4096 bytes give 10485760. An unreadable file leaves 0.
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::size_t residentSpitze() {
    std::ifstream status("/proc/self/status");
    for (std::string zeile; std::getline(status, zeile);) {
        if (zeile.rfind("VmHWM:", 0) == 0) {
            // The figure after the six characters of "VmHWM:" is in kB.
            std::istringstream werte(zeile.substr(6));
            std::size_t kilobytes = 0;
            werte >> kilobytes;
            return kilobytes * 1024;
        }
    }
    return 0;
}

std::size_t heapInGebrauch() {
#ifdef ROSETTE_MIT_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd; // small blocks in the arenas plus mmapped big ones
#endif
}

} // namespace

Speicherstand speicherstand() {
    return {residentNow(), residentSpitze(), heapInGebrauch()};
}

bool mitAddressSanitizer() {
#ifdef ROSETTE_MIT_ASAN
    return true;
#else
    return false;
#endif
}

} // namespace rosette::test
