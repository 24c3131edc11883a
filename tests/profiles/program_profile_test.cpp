// Each program's profile against the texts and sizes it must show: titles,
// help file, the menu bar, and the About dialog's texts and layout as the
// frame builds them from the profile.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string_view>

#include "frame/frame.h"
#include "tarvik/tarvik_profile.h"
#include "text/cp1251.h"
#include "velmo/velmo_profile.h"

namespace {

// The expected values for one program, written as literals so that a change in the profile shows
// up as a difference. The profile is held by pointer and the tests read it through the row.
struct program_row {
    std::string_view program;
    const common::program_profile* profile;
    std::string_view application_name, main_window_title, help_file, result_window_title;
    std::string_view request_command_text;  // menu text of command 10006
    std::string_view about_description;
    int about_width, about_height;
    // OK, description, version, line 3, line 4, in dialog units.
    std::array<common::dialog_box, 5> about_places;
};

// The rows follow the member order of program_row, and the five places follow the order of the
// controls in the About test. A new program needs a row of its own, and its first member becomes
// part of the test name.
constexpr program_row programs[] = {
    {"tarvik",
     &tarvik::profile,
     "tarvik_win",
     "Синтаксический анализ фраз русского языка"_cp1251,
     "tarvik_win.hlp",
     "Грамматический разбор"_cp1251,
     "Синтаксический анализ"_cp1251,
     "Простейший синтаксический анализатор"_cp1251,
     214,
     97,
     {{{87, 76, 36, 16}, {8, 8, 200, 11}, {41, 24, 124, 10}, {41, 40, 124, 10}, {42, 57, 124, 10}}}},
    {"velmo",
     &velmo::profile,
     "velmo_win",
     "Интерфейс на Естественном Языке к Базе Данных"_cp1251,
     "velmo_win.hlp",
     "Результаты поиска"_cp1251,
     "Запрос"_cp1251,
     "ЕЯ-интерфейс к динамической БД"_cp1251,
     141,
     97,
     {{{52, 76, 36, 16}, {8, 8, 124, 10}, {8, 24, 124, 10}, {8, 40, 124, 10}, {8, 56, 124, 10}}}},
};

// A failing row names its program.
void PrintTo(const program_row& row, std::ostream* os) { *os << row.program; }

class program_profile : public ::testing::TestWithParam<program_row> {};

// The row's side is a string_view, so each comparison is by content and not by address.
TEST_P(program_profile, names_the_program_its_windows_and_its_help_file) {
    const program_row& row = GetParam();
    EXPECT_EQ(row.profile->application_name, row.application_name);
    EXPECT_EQ(row.profile->main_window_title, row.main_window_title);
    EXPECT_EQ(row.profile->help_file, row.help_file);
    EXPECT_EQ(row.profile->result_window_title, row.result_window_title);
}

// Both programs must have the same three tags and the same last two texts; the first text alone
// comes from the row.
TEST_P(program_profile, menu_bar_holds_the_three_commands_in_order) {
    const program_row& row = GetParam();
    const vpi::menu_resource menu = common::main_menu(*row.profile);
    // An assertion and not an expectation, since the lines after it index items 0 to 2.
    ASSERT_EQ(menu.items.size(), 3u);
    EXPECT_EQ(menu.items[0].tag, 10006);
    EXPECT_EQ(menu.items[0].text, row.request_command_text);
    EXPECT_EQ(menu.items[1].tag, 10007);
    EXPECT_EQ(menu.items[1].text, "О программе"_cp1251);
    EXPECT_EQ(menu.items[2].tag, 10008);
    EXPECT_EQ(menu.items[2].text, "Выход"_cp1251);
}

TEST_P(program_profile, about_dialog_has_the_programs_size_texts_and_places) {
    const program_row& row = GetParam();
    const vpi::dialog_resource about = common::about_dialog(*row.profile);
    EXPECT_EQ(about.caption, "О программе"_cp1251);
    // The position is the same for both programs, while the size comes from the row.
    EXPECT_EQ(about.x, 122);
    EXPECT_EQ(about.y, 26);
    EXPECT_EQ(about.width, row.about_width);
    EXPECT_EQ(about.height, row.about_height);

    using kind = vpi::control_kind;
    // Index i here pairs with about_places[i], so the two lists must be reordered together. The
    // ids and kinds hold for both programs.
    const struct {
        int id;
        kind k;
        std::string_view text;  // empty: any text of the program's own
    } controls[] = {
        {1, kind::default_push_button, "OK"},
        {10001, kind::centred_text, row.about_description},
        {10002, kind::centred_text, "Version 1.0"},
        {10003, kind::centred_text, ""},
        {10004, kind::centred_text, ""},
    };
    // Stops the test before the loop can index past the dialog's controls. The five entries here
    // also match the five places of a row.
    ASSERT_EQ(about.controls.size(), std::size(controls));
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        const vpi::control_resource& c = about.controls[i];
        const common::dialog_box& place = row.about_places[i];
        // Adds the control's id to failure messages from this pass, which would otherwise not tell
        // which control differed.
        SCOPED_TRACE(controls[i].id);
        EXPECT_EQ(c.id, controls[i].id);
        EXPECT_EQ(c.kind, controls[i].k);
        if (controls[i].text.empty())
            EXPECT_NE(c.text, "");
        else
            EXPECT_EQ(c.text, controls[i].text);
        EXPECT_EQ(c.x, place.x);
        EXPECT_EQ(c.y, place.y);
        EXPECT_EQ(c.width, place.width);
        EXPECT_EQ(c.height, place.height);
        // As the places were compared with the row above, these bounds test the row's own numbers
        // too. For tarvik's OK button, 87 + 36 = 123 is within the width 214, and 76 + 16 = 92 is
        // within the height 97.
        EXPECT_GE(c.x, 0);
        EXPECT_GE(c.y, 0);
        EXPECT_LE(c.x + c.width, about.width) << "inside the dialog";
        EXPECT_LE(c.y + c.height, about.height) << "inside the dialog";
    }
}

INSTANTIATE_TEST_SUITE_P(both_programs, program_profile, ::testing::ValuesIn(programs),
                         [](const ::testing::TestParamInfo<program_row>& info) {
                             // GoogleTest accepts just letters, digits and underscores in such a
                             // name, and it must be unique among the rows, so the program member
                             // has to keep to that.
                             return std::string(info.param.program);
                         });

}  // namespace
