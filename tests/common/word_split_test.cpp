#include "text/word_split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/cp1251.h"

namespace {

using common::del_front_space;
using common::fronttoken_cyr;
using common::symbol_counter;
using namespace std::string_literals;

// The conversion from a view to a string is explicit, so the tables below need this to fill their
// string fields.
std::string w(std::string_view s) { return std::string(s); }

// stripped is what del_front_space makes of rest, not of text.
struct split_case {
    std::string text, token, rest, stripped;
};

TEST(word_split, front_token_and_delimiter_removal) {
    const std::vector<split_case> cases = {
        {"", "", "", ""},
        {w("он"_cp1251), w("он"_cp1251), "", ""},
        {w("он задает время"_cp1251), w("он"_cp1251), w(" задает время"_cp1251), w("задает время"_cp1251)},
        {w(" он"_cp1251), "", w(" он"_cp1251), w("он"_cp1251)},
        {w("время."_cp1251), w("время"_cp1251), ".", ""},
        {w("он,  задает"_cp1251), w("он"_cp1251), w(",  задает"_cp1251), w("задает"_cp1251)},
        {" . ", "", " . ", ""},
        {w("Санкт-Петербургская"_cp1251), w("Санкт"_cp1251), w("-Петербургская"_cp1251), w("Петербургская"_cp1251)},
        {w("ул.Большая"_cp1251), w("ул"_cp1251), w(".Большая"_cp1251), w("Большая"_cp1251)},
        {w("\"Квант\""_cp1251), "", w("\"Квант\""_cp1251), w("Квант\""_cp1251)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(cp1251::from_cp1251(c.text));
        const auto [token, rest] = fronttoken_cyr(c.text);
        EXPECT_EQ(token, c.token);
        EXPECT_EQ(std::string(rest), c.rest);
        EXPECT_EQ(std::string(del_front_space(rest)), c.stripped);
    }
}

TEST(word_split, tails_share_the_inputs_bytes) {
    const std::string text = "он задает"s;
    const auto [token, rest] = fronttoken_cyr(text);
    EXPECT_EQ(rest.data(), text.data() + 4);
    const std::string_view stripped = del_front_space(rest);
    EXPECT_EQ(stripped.data(), text.data() + 5);
}

TEST(word_split, exactly_the_thirteen_delimiters) {
    const std::string delimiters = " \n\r!\"#$(),-.;";
    for (int b = 1; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const bool expected = delimiters.find(c) != std::string::npos;
        EXPECT_EQ(common::is_word_delimiter(static_cast<unsigned char>(b)), expected) << "byte " << b;
        EXPECT_EQ(common::member(static_cast<unsigned char>(b), common::word_delimiters), expected) << "byte " << b;
        const std::string text = std::string("a") + c + "b";
        EXPECT_EQ(symbol_counter(text), expected ? 1u : 3u) << "byte " << b;
    }
}

TEST(word_split, member) {
    const std::vector<unsigned char> list = {'a', 0xFF, 'a'};
    EXPECT_TRUE(common::member('a', list));
    EXPECT_TRUE(common::member(0xFF, list));
    EXPECT_FALSE(common::member('b', list));
    EXPECT_FALSE(common::member('a', std::vector<unsigned char>{}));
}

// The callers' loop: test for the empty text, split a word off, drop the
// delimiters behind it, go on with the rest.
std::vector<std::string> words_of(std::string_view text) {
    std::vector<std::string> words;
    while (!text.empty()) {
        // Each round shortens the text: the token is either not empty, or the text starts with a
        // delimiter that del_front_space removes. So the loop ends for every input.
        auto [token, rest] = fronttoken_cyr(text);
        // Moving the token leaves rest intact, since rest points into the input.
        words.push_back(std::move(token));
        text = del_front_space(rest);
    }
    return words;
}

struct loop_case {
    std::string text;
    std::vector<std::string> words;
};

TEST(word_split, callers_loop_over_a_whole_text) {
    const std::string tab = "\t", nbsp = "\xA0", en = "\x96", em = "\x97", lq = "\xAB", rq = "\xBB";
    const std::vector<loop_case> cases = {
        {"", {}},
        {" ", {""}},
        {" ,;. ", {""}},
        {w(" он задает"_cp1251), {"", w("он"_cp1251), w("задает"_cp1251)}},
        {w("он задает время.  "_cp1251), {w("он"_cp1251), w("задает"_cp1251), w("время"_cp1251)}},
        {w("он,,  ;задает!!время"_cp1251), {w("он"_cp1251), w("задает"_cp1251), w("время"_cp1251)}},
        {w("что?"_cp1251), {w("что?"_cp1251)}},
        {w("он"_cp1251) + tab + w("задает"_cp1251), {w("он"_cp1251) + tab + w("задает"_cp1251)}},
        {"a:b 'c' 12", {"a:b", "'c'", "12"}},
        {"x" + en + "y" + em + "z", {"x" + en + "y" + em + "z"}},
        {lq + w("Квант"_cp1251) + rq, {lq + w("Квант"_cp1251) + rq}},
        {"a" + nbsp + "b", {"a" + nbsp + "b"}},
        {w("ЁЛКА ёлка"_cp1251), {w("ЁЛКА"_cp1251), w("ёлка"_cp1251)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(cp1251::from_cp1251(c.text));
        EXPECT_EQ(words_of(c.text), c.words);
    }
}

}  // namespace
