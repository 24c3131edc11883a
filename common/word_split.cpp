#include "word_split.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace common {

bool member(unsigned char c, std::span<const unsigned char> l) {
    return std::find(l.begin(), l.end(), c) != l.end();
}

std::size_t symbol_counter(std::string_view s) {
    std::size_t n = 0;
    // Eight bytes at a time while all are at or above 0x80 (the Cyrillic
    // letters among them): every delimiter is below it.
    constexpr std::uint64_t high_bits = 0x8080808080808080ull;
    for (std::uint64_t eight; s.size() - n >= 8; n += 8) {
        std::memcpy(&eight, s.data() + n, 8);
        if ((eight & high_bits) != high_bits) break;
    }
    while (n < s.size() && !is_word_delimiter(static_cast<unsigned char>(s[n]))) ++n;
    return n;
}

front_token fronttoken_cyr(std::string_view s) {
    const std::size_t n = symbol_counter(s);
    return {std::string(s.substr(0, n)), s.substr(n)};
}

std::string_view del_front_space(std::string_view s) {
    std::size_t n = 0;
    while (n < s.size() && is_word_delimiter(static_cast<unsigned char>(s[n]))) ++n;
    return s.substr(n);
}

}  // namespace common
