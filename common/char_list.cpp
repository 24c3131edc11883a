#include "char_list.h"

#include <algorithm>

namespace common {

char_list str_char_list(std::string_view text) { return char_list(text.begin(), text.end()); }

std::string pack(const char_list& chars) { return std::string(chars.begin(), chars.end()); }

char_list rev(const char_list& chars, char_list onto) {
    char_list result(chars.rbegin(), chars.rend());
    result.insert(result.end(), onto.begin(), onto.end());
    return result;
}

char_list reverse(const char_list& chars) { return rev(chars, {}); }

std::optional<char_list_split> str_char_list_split(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return char_list_split{static_cast<unsigned char>(text.front()), str_char_list(text.substr(1))};
}

std::optional<char_list_split> rev_split(const char_list& chars, char_list onto) {
    // The plain result's first element is the last of Chars, or else the
    // first of Onto; the rest is built directly, without a copy to trim.
    if (!chars.empty()) {
        char_list rest(chars.rbegin() + 1, chars.rend());
        rest.insert(rest.end(), onto.begin(), onto.end());
        return char_list_split{chars.back(), std::move(rest)};
    }
    if (onto.empty()) return std::nullopt;
    const unsigned char first = onto.front();
    onto.erase(onto.begin());
    return char_list_split{first, std::move(onto)};
}

std::optional<char_list_split> reverse_split(const char_list& chars) { return rev_split(chars, {}); }

}  // namespace common
