#include <gtest/gtest.h>

#include <string>

#include "tarvik/term_text.h"
#include "text/cp1251.h"

namespace {

using namespace tarvik;

TEST(term_text, escapes_line_feed_carriage_return_quote_and_backslash) {
    EXPECT_EQ(term_text(slist{"a\nb", "c\rd", "e\"f", "g\\h"}), R"(["a\nb","c\rd","e\"f","g\\h"])");
    // A backslash before an n stays a backslash, not a line feed.
    EXPECT_EQ(term_text(slist{"\\n", "\"\""}), R"(["\\n","\"\""])");
}

TEST(term_text, writes_other_bytes_unchanged_and_lists_without_blanks) {
    // No words and one empty word must stay distinguishable: [] against [""].
    EXPECT_EQ(term_text(slist{}), "[]");
    EXPECT_EQ(term_text(slist{""}), R"([""])");
    EXPECT_EQ(term_text(slist{std::string("время"_cp1251), "\t? "}),
              "[\"" + std::string("время"_cp1251) + "\",\"\t? \"]");
    // Bytes above 0x7F go through as they are, with no conversion to UTF-8.
    EXPECT_EQ(term_text(slist{"\xFF\xA8\xB8"}), "[\"\xFF\xA8\xB8\"]");
}

TEST(term_text, escapes_inside_tree_records_too) {
    const sentence_tree tree{subject_group(attribute_list{{attribute::participle{"p\"1"}}}, {subject_word::noun{"n"}}),
                             {{predicate_kind::predicate{{"x\\"}, {"v"}}}, {object_word::pronoun{"o\n"}}}};
    EXPECT_EQ(
        term_text(tree),
        R"(sentence(subject_phrase([participle("p\"1")],noun("n")),predicate_phrase(predicate(particle("x\\"),verb("v")),pronoun("o\n"))))");
}

}  // namespace
