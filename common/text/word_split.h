// Cutting a line into words at a fixed set of thirteen delimiter bytes. Byte
// semantics only: no code page, letter case or character class plays a part.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace common {

// Blank, line feed, carriage return, ! " # $ ( ) , - . ;
inline constexpr std::array<unsigned char, 13> word_delimiters = {
    0x20, 0x0A, 0x0D, 0x21, 0x22, 0x23, 0x24, 0x28, 0x29, 0x2C, 0x2D, 0x2E, 0x3B,
};

// Whether the byte `c` stands in `list`.
bool member(unsigned char c, std::span<const unsigned char> list);

namespace detail {
struct delimiter_flags {
    std::array<bool, 256> flag{};
    constexpr delimiter_flags() {
        for (unsigned char d : word_delimiters) flag[d] = true;
    }
};
inline constexpr delimiter_flags delimiters;
}  // namespace detail

// One lookup per byte for the hot loops; built from word_delimiters.
constexpr bool is_word_delimiter(unsigned char c) { return detail::delimiters.flag[c]; }

// Length of the leading word of `s`: the bytes before its first delimiter.
std::size_t symbol_counter(std::string_view s);

struct front_token {
    std::string token;      // the leading word, a new text
    std::string_view rest;  // `s` from its first delimiter on; shares its bytes
};

// Splits the leading word off `s`. When `s` is empty or begins with a
// delimiter, the token is empty and the rest is `s` itself.
front_token fronttoken_cyr(std::string_view s);

// `s` without the run of delimiters at its start; shares its bytes.
std::string_view del_front_space(std::string_view s);

}  // namespace common
