// A fast step over Windows-1251 letters: the Cyrillic letters are all at or
// above 0x80, and none of the bytes the text utilities look for (delimiters,
// escaped characters) is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace common {

// The length of the longest run at the start of `s` made of whole blocks of
// eight bytes that are all at or above 0x80. The bytes after it still need a
// byte-by-byte look.
inline std::size_t high_byte_run(std::string_view s) {
    constexpr std::uint64_t high_bits = 0x8080808080808080ull;
    std::size_t n = 0;
    for (std::uint64_t eight; s.size() - n >= 8; n += 8) {
        std::memcpy(&eight, s.data() + n, 8);
        if ((eight & high_bits) != high_bits) break;
    }
    return n;
}

}  // namespace common
