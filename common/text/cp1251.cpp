#include "text/cp1251.h"

namespace cp1251 {

namespace {

// The reverse of the table, built once: byte for each code point the upper
// half holds, looked up by a linear scan only while the table is built.
struct encoder {
    std::array<unsigned char, 0x500> cyrillic_block{};  // U+0000..U+04FF
    encoder() {
        for (char32_t cp = 1; cp < cyrillic_block.size(); ++cp) {
            int b = byte_of(cp);
            cyrillic_block[cp] = b < 0 ? default_char : static_cast<unsigned char>(b);
        }
    }
    unsigned char operator()(char32_t cp) const {
        if (cp < cyrillic_block.size()) return cp == 0 ? 0 : cyrillic_block[cp];
        int b = byte_of(cp);  // the dashes, quotes and signs of the 0x2000 block
        return b < 0 ? default_char : static_cast<unsigned char>(b);
    }
};

const encoder& the_encoder() {
    static const encoder e;
    return e;
}

void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string to_cp1251(std::string_view utf8) {
    const encoder& encode = the_encoder();
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) out += static_cast<char>(encode(detail::decode_utf8(utf8, i)));
    return out;
}

std::string from_cp1251(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) append_utf8(out, code_point_of(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace cp1251
