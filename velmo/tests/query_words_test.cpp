/*
 * Checks the path from a request line to its lower-case words: first the byte mapping, then the
 * splitting, then the access to the first and last word. The expected mapping comes from two
 * parallel strings of letters rather than from the range arithmetic of the tested code, so a wrong
 * bound there cannot repeat itself here. The splitting cases sit in one table and run as separate
 * parameterized tests. All Cyrillic text is cp1251, one byte per letter, which lets the tests
 * index and count bytes directly.
 */
#include "velmo/query_words.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <clocale>
#include <string>

#include "text/cp1251.h"

namespace velmo {
namespace {

std::string byte(int b) { return std::string(1, static_cast<char>(b)); }

// What every byte of the code page lower-cases to: each capital of the three
// ranges to its small letter, every other byte to itself.
std::array<unsigned char, 256> expected_lowering() {
    std::array<unsigned char, 256> to{};
    // Every byte starts out mapped to itself, so whatever the two strings below leave out is
    // expected to stay unchanged.
    for (int b = 0; b < 256; ++b) to[b] = static_cast<unsigned char>(b);
    // The two strings pair up by position, 33 Russian and 26 Latin letters each; a letter added to
    // one needs its partner at the same place in the other.
    const std::string_view capitals = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯЁABCDEFGHIJKLMNOPQRSTUVWXYZ"_cp1251;
    const std::string_view smalls = "абвгдежзийклмнопрстуфхцчшщъыьэюяёabcdefghijklmnopqrstuvwxyz"_cp1251;
    // The casts to unsigned char matter: where char is signed, a Cyrillic letter would otherwise
    // give a negative index.
    for (std::size_t i = 0; i < capitals.size(); ++i)
        to[static_cast<unsigned char>(capitals[i])] = static_cast<unsigned char>(smalls[i]);
    return to;
}

TEST(upper_lower_cyr, maps_every_byte_of_the_code_page) {
    const auto to = expected_lowering();
    common::char_list all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<unsigned char>(b));
    const common::char_list lowered = upper_lower_cyr_convers(all);
    ASSERT_EQ(lowered.size(), 256u);
    for (int b = 0; b < 256; ++b) EXPECT_EQ(int(lowered[b]), int(to[b])) << "byte 0x" << std::hex << b;
}

TEST(upper_lower_cyr, texts_keep_their_length_and_other_characters) {
    const auto to = expected_lowering();
    // Byte 0 is left to the list test above, which covers all 256 values.
    for (int b = 1; b < 256; ++b) EXPECT_EQ(upper_lower_cyr(byte(b)), byte(to[b])) << "byte 0x" << std::hex << b;
    EXPECT_EQ(upper_lower_cyr(""), "");
    EXPECT_EQ(upper_lower_cyr("ЁЛКА"_cp1251), "ёлка"_cp1251);
    EXPECT_EQ(upper_lower_cyr("Quit"), "quit");
    EXPECT_EQ(upper_lower_cyr("Квант?\t:2ё"_cp1251), "квант?\t:2ё"_cp1251);
}

// The capitals that lie outside А-Я, Ё and A-Z stay as they are.
TEST(upper_lower_cyr, other_capitals_of_the_code_page_stay_unchanged) {
    const std::string_view others = "ЂЃЉЊЌЋЏЎЈҐЄЇІЅ"_cp1251;
    EXPECT_EQ(upper_lower_cyr(others), others);
}

TEST(upper_lower_cyr, does_not_depend_on_the_locale) {
    const std::string before = upper_lower_cyr("ЁЛКА ЂЃ QUIT"_cp1251);
    const char* saved = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because a later setlocale call may overwrite the text `saved` points to.
    const std::string saved_name = saved ? saved : "C";
    for (const char* name : {"C.UTF-8", "ru_RU.CP1251", "ru_RU.UTF-8", "tr_TR.UTF-8"}) {
        // A locale that is not installed gives null and leaves the current one in force, so the
        // number of locales really tried depends on the machine.
        if (!std::setlocale(LC_ALL, name)) continue;
        EXPECT_EQ(upper_lower_cyr("ЁЛКА ЂЃ QUIT"_cp1251), before) << name;
    }
    // The locale belongs to the whole process; without this the tests that run later would inherit
    // the last one set.
    std::setlocale(LC_ALL, saved_name.c_str());
    EXPECT_EQ(before, "ёлка ЂЃ quit"_cp1251);
}

using views = std::vector<std::string_view>;

// The range constructor performs the explicit conversion from view to string for each word.
slist words_of(const views& v) { return slist(v.begin(), v.end()); }

struct convers_case {
    const char* what;
    std::string_view line;
    views words;
};
// GoogleTest finds this by argument-dependent lookup and shows the description instead of the raw
// contents of the case.
void PrintTo(const convers_case& c, std::ostream* os) { *os << c.what; }

class convers_lines : public ::testing::TestWithParam<convers_case> {};

TEST_P(convers_lines, splits_and_lower_cases) { EXPECT_EQ(convers(GetParam().line), words_of(GetParam().words)); }

// For " .,!;" the first pass yields the empty word and the remaining delimiters are dropped, so no
// second word follows. A delimiter in front thus costs one empty word however long the run is,
// while runs between or after words cost none.
const convers_case convers_cases[] = {
    {"empty line", "", {}},
    {"one blank", " ", {""}},
    {"delimiters only", " .,!;", {""}},
    {"initial prompt text", "Название предприятия"_cp1251, {"название"_cp1251, "предприятия"_cp1251}},
    {"name 1", "НПО Планета"_cp1251, {"нпо"_cp1251, "планета"_cp1251}},
    {"name 2", "ФГУП ПО Квант"_cp1251, {"фгуп"_cp1251, "по"_cp1251, "квант"_cp1251}},
    {"name 3", "ОАО Завод Старорусприбор"_cp1251, {"оао"_cp1251, "завод"_cp1251, "старорусприбор"_cp1251}},
    {"name 4", "ЗАО Новтрак"_cp1251, {"зао"_cp1251, "новтрак"_cp1251}},
    {"leading blank", " найти квант"_cp1251, {"", "найти"_cp1251, "квант"_cp1251}},
    {"leading quote", "\"Квант\""_cp1251, {"", "квант"_cp1251}},
    {"runs of delimiters", "Найти,, .!  КВАНТ!.;"_cp1251, {"найти"_cp1251, "квант"_cp1251}},
    {"all thirteen delimiters", "а \n\r!\"#$(),-.;б"_cp1251, {"а"_cp1251, "б"_cp1251}},
    {"hyphen splits", "Квант-М"_cp1251, {"квант"_cp1251, "м"_cp1251}},
    {"question mark stays", "найти квант?"_cp1251, {"найти"_cp1251, "квант?"_cp1251}},
    {"colon and tab stay", "а:б\tВ"_cp1251, {"а:б\tв"_cp1251}},
    {"Latin", "EXIT now"_cp1251, {"exit", "now"}},
};

INSTANTIATE_TEST_SUITE_P(lines, convers_lines, ::testing::ValuesIn(convers_cases), [](const auto& info) {
    std::string name = info.param.what;
    // Test names take only letters, digits and underscores, so "name 1" becomes "name_1".
    // Descriptions must still differ after this replacement, as GoogleTest rejects duplicate
    // names.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

TEST(convers, a_long_line_gives_every_word) {
    std::string line;
    for (int i = 0; i < 250; ++i) line += "Я "_cp1251;
    const slist words = convers(line);
    // Goes far past the eight places convers reserves; the blank after the last word adds no 251st
    // entry.
    ASSERT_EQ(words.size(), 250u);
    for (const std::string& w : words) EXPECT_EQ(w, "я"_cp1251);
}

TEST(convers, a_reused_list_holds_only_the_new_lines_words) {
    slist words;
    convers("ОАО Завод Старорусприбор"_cp1251, words);
    convers("Квант"_cp1251, words);
    const std::string_view kvant = "квант"_cp1251;
    EXPECT_EQ(words, slist(1, std::string(kvant)));
    // With an empty line the splitting loop never runs, so only the clearing at the start of
    // convers can empty the list.
    convers("", words);
    EXPECT_TRUE(words.empty());
}

TEST(first_and_last_element, fail_on_the_empty_list) {
    EXPECT_EQ(first_element({}), nullptr);
    EXPECT_EQ(last_element({}), nullptr);
}

TEST(first_and_last_element, give_the_lists_own_elements) {
    const std::string_view kvant = "квант"_cp1251, find = "найти"_cp1251;
    const slist one(1, std::string(kvant));
    // Addresses are compared, not texts: a pointer to an equal copy would fail.
    EXPECT_EQ(first_element(one), &one[0]);
    EXPECT_EQ(last_element(one), &one[0]);
    const slist three = {"", std::string(find), std::string(kvant)};
    // An empty first word still gives a valid pointer; nullptr is kept for the empty list.
    EXPECT_EQ(first_element(three), &three[0]);
    EXPECT_EQ(last_element(three), &three[2]);
}

}  // namespace
}  // namespace velmo
