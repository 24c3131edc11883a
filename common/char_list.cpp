#include "char_list.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace common {

namespace {

// The first `count` bytes of `from`, last first, written at `to`; eight at a
// time while it can, since term texts of long phrases run to hundreds.
void copy_reversed(const char_list& from, std::size_t count, unsigned char* to) {
    const unsigned char* end = from.data() + count;
    while (count >= 8) {
        std::uint64_t word;
        std::memcpy(&word, end - 8, 8);
        word = __builtin_bswap64(word);
        std::memcpy(to, &word, 8);
        to += 8;
        end -= 8;
        count -= 8;
    }
    while (count-- > 0) *to++ = *--end;
}

// The first `count` elements of Chars reversed, followed by Onto.
char_list reversed_onto(const char_list& chars, std::size_t count, const char_list& onto) {
    char_list result(count + onto.size());
    copy_reversed(chars, count, result.data());
    std::copy(onto.begin(), onto.end(), result.begin() + count);
    return result;
}

}  // namespace

// Bytes are copied as they are: a char and an unsigned char share their
// representation, whatever the signedness of char.
char_list str_char_list(std::string_view text) {
    char_list chars(text.size());
    if (!text.empty()) std::memcpy(chars.data(), text.data(), text.size());
    return chars;
}

std::string pack(const char_list& chars) {
    return std::string(reinterpret_cast<const char*>(chars.data()), chars.size());
}

char_list rev(const char_list& chars, char_list onto) { return reversed_onto(chars, chars.size(), onto); }

char_list reverse(const char_list& chars) { return rev(chars, {}); }

std::optional<char_list_split> str_char_list_split(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return char_list_split{static_cast<unsigned char>(text.front()), str_char_list(text.substr(1))};
}

std::optional<char_list_split> rev_split(const char_list& chars, char_list onto) {
    // The plain result's first element is the last of Chars, or else the
    // first of Onto; the rest is built directly, without a copy to trim.
    if (!chars.empty()) return char_list_split{chars.back(), reversed_onto(chars, chars.size() - 1, onto)};
    if (onto.empty()) return std::nullopt;
    const unsigned char first = onto.front();
    onto.pop_front();
    return char_list_split{first, std::move(onto)};
}

std::optional<char_list_split> reverse_split(const char_list& chars) { return rev_split(chars, {}); }

}  // namespace common
