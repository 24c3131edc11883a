#include "term_text.h"

#include <array>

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
    for (const char c : text) {
        const char escape = escapes[static_cast<unsigned char>(c)];
        if (escape != 0) {
            *out++ = '\\';
            *out++ = escape;
        } else {
            *out++ = c;
        }
    }
    *out++ = '"';
    at = out;
}

}  // namespace tarvik
