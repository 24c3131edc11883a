// Texts taken apart into lists of bytes and joined again. A character is an
// unsigned byte 0..255, whatever the signedness of char or the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

using char_list = std::vector<unsigned char>;

// A non-empty list taken apart: its first element and the others.
struct char_list_split {
    unsigned char first;
    char_list rest;
};

char_list str_char_list(std::string_view text);
std::string pack(const char_list& chars);

// `chars` reversed, followed by `onto` in its own order.
char_list rev(char_list chars, const char_list& onto);
char_list reverse(char_list chars);

// The second forms: the plain result taken apart; empty when that result
// would be empty (the caller's failure).
std::optional<char_list_split> str_char_list_split(std::string_view text);
std::optional<char_list_split> rev_split(char_list chars, const char_list& onto);
std::optional<char_list_split> reverse_split(char_list chars);

}  // namespace common
