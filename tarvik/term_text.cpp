#include "term_text.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace tarvik {

namespace {

// The second character of each byte's escape; 0 for a byte that stands for
// itself.
constexpr std::array<char, 256> escapes = [] {
    std::array<char, 256> e{};
    e['\n'] = 'n';
    e['\r'] = 'r';
    e['"'] = '"';
    e['\\'] = '\\';
    return e;
}();

}  // namespace

void term_writer::quoted(std::string_view text) {
    char* out = at;  // a local: stores through char* could alias a member
    *out++ = '"';
    const char* p = text.data();
    const char* const end = p + text.size();
    // Eight bytes at a time while all are at or above 0x80 (the Cyrillic
    // letters): the four escaped bytes are all below it.
    constexpr std::uint64_t high_bits = 0x8080808080808080ull;
    for (std::uint64_t eight; end - p >= 8; p += 8, out += 8) {
        std::memcpy(&eight, p, 8);
        if ((eight & high_bits) != high_bits) break;
        std::memcpy(out, &eight, 8);
    }
    for (; p != end; ++p) {
        const char escape = escapes[static_cast<unsigned char>(*p)];
        if (escape != 0) {
            *out++ = '\\';
            *out++ = escape;
        } else {
            *out++ = *p;
        }
    }
    *out++ = '"';
    at = out;
}

}  // namespace tarvik
