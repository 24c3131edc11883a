/*
 * Cuts words off the front of a line: calling del_front_space and fronttoken_cyr in turn walks it
 * to the end.
 */
#include "text/word_split.h"

#include <algorithm>

namespace common {

bool member(unsigned char c, std::span<const unsigned char> list) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

std::size_t symbol_counter(std::string_view s) {
    std::size_t n = 0;
    while (n < s.size() && !is_word_delimiter(static_cast<unsigned char>(s[n]))) ++n;
    return n;
}

front_token fronttoken_cyr(std::string_view s) {
    const std::size_t n = symbol_counter(s);
    // For "ab, c" n is 2: the token is "ab", the rest ", c".
    return {std::string(s.substr(0, n)), s.substr(n)};
}

std::string_view del_front_space(std::string_view s) {
    std::size_t n = 0;
    while (n < s.size() && is_word_delimiter(static_cast<unsigned char>(s[n]))) ++n;
    // A line of delimiters only gives n == s.size(), hence an empty view.
    return s.substr(n);
}

}  // namespace common
