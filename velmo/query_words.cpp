#include "velmo/query_words.h"

#include "text/word_split.h"

namespace velmo {

namespace {

unsigned char lower_cyr(unsigned char c) {
    if (c >= 0xC0 && c <= 0xDF) return static_cast<unsigned char>(c + 0x20);  // А-Я
    if (c == 0xA8) return 0xB8;                                               // Ё
    if (c >= 0x41 && c <= 0x5A) return static_cast<unsigned char>(c + 0x20);  // A-Z
    return c;
}

void lower_in_place(std::string& word) {
    for (char& c : word) c = static_cast<char>(lower_cyr(static_cast<unsigned char>(c)));
}

}  // namespace

slist convers(std::string_view line) {
    slist words;
    convers(line, words);
    return words;
}

void convers(std::string_view line, slist& words) {
    words.clear();
    words.reserve(8);  // a request or a name; longer lines grow as they need
    std::string_view rest = line;
    while (!rest.empty()) {
        common::front_token t = common::fronttoken_cyr(rest);
        lower_in_place(t.token);  // the token is a new text already: lower it where it stands
        words.push_back(std::move(t.token));
        rest = common::del_front_space(t.rest);
    }
}

// The same mapping as upper_lower_cyr_convers, done on the text's own bytes:
// a character list per word would cost an allocation for nothing.
std::string upper_lower_cyr(std::string_view text) {
    std::string lower(text);
    lower_in_place(lower);
    return lower;
}

common::char_list upper_lower_cyr_convers(common::char_list chars) {
    for (unsigned char& c : chars) c = lower_cyr(c);
    return chars;
}

const std::string* first_element(const slist& words) { return words.empty() ? nullptr : &words.front(); }

const std::string* last_element(const slist& words) { return words.empty() ? nullptr : &words.back(); }

}  // namespace velmo
