#include "text/cp1251.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using cp1251::from_cp1251;
using cp1251::to_cp1251;

TEST(cp1251, every_byte_but_the_empty_one_round_trips) {
    for (int b = 1; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        if (b == 0x98) {
            EXPECT_EQ(from_cp1251(byte), "\xEF\xBF\xBD");  // U+FFFD
            EXPECT_EQ(to_cp1251(from_cp1251(byte)), "?");
            continue;
        }
        EXPECT_EQ(to_cp1251(from_cp1251(byte)), byte) << "byte " << b;
    }
}

TEST(cp1251, cyrillic_letters) {
    const std::string capitals = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    const std::string smalls = "абвгдежзийклмнопрстуфхцчшщъыьэюя";
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(static_cast<unsigned char>(to_cp1251(capitals)[static_cast<std::size_t>(i)]), 0xC0 + i);
        EXPECT_EQ(static_cast<unsigned char>(to_cp1251(smalls)[static_cast<std::size_t>(i)]), 0xE0 + i);
    }
    EXPECT_EQ(to_cp1251("Ёё"), "\xA8\xB8");
    EXPECT_EQ(from_cp1251("\xA8\xB8"), "Ёё");
    EXPECT_EQ(from_cp1251(to_cp1251(capitals + smalls)), capitals + smalls);
}

TEST(cp1251, characters_outside_the_code_page_become_the_default_character) {
    EXPECT_EQ(to_cp1251("a😀b"), "a?b");
    EXPECT_EQ(to_cp1251("中文"), "??");
    EXPECT_EQ(to_cp1251("е\xCC\x88"), "\xE5?");  // е with a combining diaeresis
    EXPECT_EQ(to_cp1251("\xFF\xC3"), "??");      // malformed UTF-8 is never dropped
    EXPECT_EQ(to_cp1251("—«»€№"), "\x97\xAB\xBB\x88\xB9");
}

TEST(cp1251, literals_are_converted_at_compile_time) {
    constexpr std::string_view exit_word = "Выход"_cp1251;
    static_assert(exit_word.size() == 5);
    static_assert(static_cast<unsigned char>(exit_word[0]) == 0xC2);
    EXPECT_EQ(std::string(exit_word), to_cp1251("Выход"));
    EXPECT_EQ(std::string("Слово : \"ё\""_cp1251), to_cp1251("Слово : \"ё\""));
}

}  // namespace
