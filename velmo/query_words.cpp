#include "query_words.h"

#include "word_split.h"

namespace velmo {

namespace {

constexpr unsigned char lower_cyr(unsigned char c) {
    if (c >= 0xC0 && c <= 0xDF) return static_cast<unsigned char>(c + 0x20);  // А-Я
    if (c == 0xA8) return 0xB8;                                                // Ё
    if (c >= 0x41 && c <= 0x5A) return static_cast<unsigned char>(c + 0x20);  // A-Z
    return c;
}

}  // namespace

slist convers(std::string_view line) {
    slist words;
    std::string_view rest = line;
    while (!rest.empty()) {
        common::front_token t = common::fronttoken_cyr(rest);
        words.push_back(upper_lower_cyr(t.token));
        rest = common::del_front_space(t.rest);
    }
    return words;
}

std::string upper_lower_cyr(std::string_view text) {
    return common::pack(upper_lower_cyr_convers(common::str_char_list(text)));
}

common::char_list upper_lower_cyr_convers(common::char_list chars) {
    for (unsigned char& c : chars) c = lower_cyr(c);
    return chars;
}

const std::string* first_element(const slist& words) { return words.empty() ? nullptr : &words.front(); }

const std::string* last_element(const slist& words) { return words.empty() ? nullptr : &words.back(); }

}  // namespace velmo
