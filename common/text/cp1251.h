// Windows-1251 texts. The logic keeps every text as Windows-1251 bytes; the
// sources are UTF-8. "..."_cp1251 converts a literal at compile time (a
// character the code page cannot hold fails the build); to_cp1251 and
// from_cp1251 convert at run time, at the window layer's boundary only.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "text/cp1251_table.h"

namespace cp1251 {

namespace detail {

// Decodes one UTF-8 sequence at s[i]; advances i. Returns U+FFFD for a
// malformed sequence (and consumes one byte), which the encoder then maps to
// the default character.
constexpr char32_t decode_utf8(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    const std::size_t extra = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : 0;
    if (extra == 0 || i + extra >= s.size()) {  // stray byte, or a sequence cut short
        ++i;
        return 0xFFFD;
    }
    char32_t cp = lead & (0x3Fu >> extra);
    for (std::size_t k = 1; k <= extra; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3Fu);
    }
    constexpr char32_t shortest[] = {0, 0x80, 0x800, 0x10000};
    i += extra + 1;
    if (cp < shortest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}

template <std::size_t N>
struct utf8_literal {
    char text[N]{};
    consteval utf8_literal(const char (&s)[N]) { std::copy_n(s, N, text); }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

consteval std::size_t encoded_size(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) {
        char32_t cp = decode_utf8(s, i);
        if (byte_of(cp) < 0) throw "this character has no Windows-1251 byte";
    }
    return n;
}

template <utf8_literal S>
struct encoded {
    static constexpr std::size_t size = encoded_size(S.view());
    static constexpr std::array<char, size + 1> bytes = [] {
        std::array<char, size + 1> out{};
        std::string_view s = S.view();
        std::size_t n = 0;
        for (std::size_t i = 0; i < s.size();) out[n++] = static_cast<char>(byte_of(decode_utf8(s, i)));
        return out;
    }();
};

}  // namespace detail

// Run-time conversions. A code point without a Windows-1251 byte (and every
// malformed UTF-8 sequence) becomes the default character "?"; a zero byte of
// the input stays zero so that nothing is dropped silently.
std::string to_cp1251(std::string_view utf8);
std::string from_cp1251(std::string_view bytes);

}  // namespace cp1251

// The system's own texts: "Выход"_cp1251 is the Windows-1251 bytes of the
// literal, fixed at compile time. (clang 14 crashes when such a literal is
// passed straight to a std::string constructor; bind it to a string_view
// first where clang builds the code, as the fuzz targets do.)
template <cp1251::detail::utf8_literal S>
consteval std::string_view operator""_cp1251() {
    using E = cp1251::detail::encoded<S>;
    return {E::bytes.data(), E::size};
}
