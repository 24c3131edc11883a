#include "term_text.h"

#include <array>
#include <cstring>

#include "high_byte_run.h"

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
    const std::size_t plain = common::high_byte_run(text);  // nothing to escape there
    if (plain != 0) {
        std::memcpy(out, text.data(), plain);
        out += plain;
    }
    const char* p = text.data() + plain;
    const char* const end = text.data() + text.size();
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
