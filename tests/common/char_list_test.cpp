#include "text/char_list.h"

#include <gtest/gtest.h>

#include <string>

#include "text/cp1251.h"

namespace {

using common::char_list;

TEST(char_list, empty_forms) {
    EXPECT_TRUE(common::str_char_list("").empty());
    EXPECT_EQ(common::pack({}), "");
    EXPECT_TRUE(common::reverse({}).empty());
    EXPECT_FALSE(common::str_char_list_split(""));
    EXPECT_FALSE(common::reverse_split({}));
    EXPECT_FALSE(common::rev_split({}, {}));
}

TEST(char_list, every_byte_round_trips_as_an_unsigned_value) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    const char_list chars = common::str_char_list(all);
    ASSERT_EQ(chars.size(), 255u);
    for (int b = 1; b < 256; ++b) EXPECT_EQ(chars[static_cast<std::size_t>(b - 1)], b);
    EXPECT_EQ(common::pack(chars), all);
    EXPECT_EQ(common::reverse(common::reverse(chars)), chars);
    EXPECT_EQ(common::pack({0xC0, 0xFF}), std::string("Ая"_cp1251));
}

TEST(char_list, rev_puts_the_reversed_list_in_front_of_onto) {
    EXPECT_EQ(common::rev({'a', 'b', 'c'}, {'x', 'y'}), (char_list{'c', 'b', 'a', 'x', 'y'}));
    EXPECT_EQ(common::reverse({'q'}), (char_list{'q'}));
}

TEST(char_list, second_forms) {
    auto one = common::str_char_list_split("я"_cp1251);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->first, 0xFF);
    EXPECT_TRUE(one->rest.empty());

    auto a = common::reverse_split({'a'});
    ASSERT_TRUE(a);
    EXPECT_EQ(a->first, 'a');
    EXPECT_TRUE(a->rest.empty());

    auto abc = common::reverse_split({'a', 'b', 'c'});
    ASSERT_TRUE(abc);
    EXPECT_EQ(abc->first, 'c');
    EXPECT_EQ(abc->rest, (char_list{'b', 'a'}));

    auto onto_only = common::rev_split({}, {'z', 'w'});
    ASSERT_TRUE(onto_only);
    EXPECT_EQ(onto_only->first, 'z');
    EXPECT_EQ(onto_only->rest, (char_list{'w'}));
}

// How the phrase parser drops the brackets of a word list's term text.
TEST(char_list, dropping_the_outer_brackets_of_a_term_text) {
    const std::string term = std::string("[\"он\",\"задает\",\"время\"]"_cp1251);
    auto opened = common::str_char_list_split(term);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->first, '[');
    auto closed = common::reverse_split(opened->rest);
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->first, ']');
    EXPECT_EQ(common::pack(common::reverse(closed->rest)), std::string("\"он\",\"задает\",\"время\""_cp1251));
}

}  // namespace
