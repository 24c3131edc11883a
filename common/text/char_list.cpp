#include "text/char_list.h"

#include <algorithm>

namespace common {

char_list str_char_list(std::string_view text) { return char_list(text.begin(), text.end()); }

std::string pack(const char_list& chars) { return std::string(chars.begin(), chars.end()); }

// Chars is the caller's own copy (or a list it gave up), so it is reversed
// where it stands.
char_list rev(char_list chars, const char_list& onto) {
    std::reverse(chars.begin(), chars.end());
    chars.insert(chars.end(), onto.begin(), onto.end());
    return chars;
}

char_list reverse(char_list chars) { return rev(std::move(chars), {}); }

namespace {

// The second form of an operation whose plain result is `chars`.
std::optional<char_list_split> taken_apart(char_list chars) {
    if (chars.empty()) return std::nullopt;
    const unsigned char first = chars.front();
    chars.erase(chars.begin());
    return char_list_split{first, std::move(chars)};
}

}  // namespace

std::optional<char_list_split> str_char_list_split(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return char_list_split{static_cast<unsigned char>(text.front()), str_char_list(text.substr(1))};
}

std::optional<char_list_split> rev_split(char_list chars, const char_list& onto) {
    return taken_apart(rev(std::move(chars), onto));
}

std::optional<char_list_split> reverse_split(char_list chars) { return rev_split(std::move(chars), {}); }

}  // namespace common
