/*
 * Checks velmo's profile both directly and through the menu and About dialog that the shared frame
 * builds from it. The titles and menu texts are compared with literals, so a change of wording has
 * to be made here as well. The tests need no backend or window, because they only look at the
 * resource values returned.
 */
#include "velmo/velmo_profile.h"

#include <gtest/gtest.h>

#include "text/cp1251.h"

namespace velmo {
namespace {

TEST(VelmoProfile, NamesTheProgramItsWindowAndItsHelpFile) {
    EXPECT_EQ(profile.application_name, "velmo_win");
    EXPECT_EQ(profile.main_window_title, "Интерфейс на Естественном Языке к Базе Данных"_cp1251);
    EXPECT_EQ(profile.help_file, "velmo_win.hlp");
    EXPECT_EQ(profile.result_window_title, "Результаты поиска"_cp1251);
}

TEST(VelmoProfile, MenuBarHoldsTheThreeCommands) {
    const vpi::menu_resource menu = common::main_menu(profile);
    // A wrong count ends the test here, before the lines below index items 0 to 2.
    ASSERT_EQ(menu.items.size(), 3u);
    EXPECT_EQ(menu.items[0].tag, common::cmd_request);
    EXPECT_EQ(menu.items[0].text, "Запрос"_cp1251);
    EXPECT_EQ(menu.items[1].text, "О программе"_cp1251);
    EXPECT_EQ(menu.items[2].text, "Выход"_cp1251);
}

// Each control of the About dialog takes its id, kind, text and place from
// the frame and velmo's profile, in the frame's order, and lies inside it.
TEST(VelmoProfile, AboutDialogHasVelmosSizeTextsAndPlaces) {
    const vpi::dialog_resource about = common::about_dialog(profile);
    EXPECT_EQ(about.caption, "О программе"_cp1251);
    // The position comes from the frame's constants, while the size comes from the profile.
    EXPECT_EQ(about.x, common::about_x);
    EXPECT_EQ(about.y, common::about_y);
    EXPECT_EQ(about.width, profile.about.width);
    EXPECT_EQ(about.height, profile.about.height);
    using kind = vpi::control_kind;
    const struct {
        int id;
        kind k;
        std::string_view text;
        common::dialog_box place;
    } controls[] = {
        {common::about_ok_id, kind::default_push_button, "OK", profile.about.ok},
        {common::about_description_id, kind::centred_text, "ЕЯ-интерфейс к динамической БД"_cp1251,
         profile.about.description},
        {common::about_version_id, kind::centred_text, "Version 1.0", profile.about.version},
        {common::about_line_3_id, kind::centred_text, profile.about_line_3, profile.about.line_3},
        {common::about_line_4_id, kind::centred_text, profile.about_line_4, profile.about.line_4},
    };
    // The loop indexes both lists with the same i, so their lengths must agree first.
    ASSERT_EQ(about.controls.size(), std::size(controls));
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        const vpi::control_resource& c = about.controls[i];
        SCOPED_TRACE(controls[i].id);
        EXPECT_EQ(c.id, controls[i].id);
        EXPECT_EQ(c.kind, controls[i].k);
        EXPECT_EQ(c.text, controls[i].text);
        EXPECT_EQ(c.x, controls[i].place.x);
        EXPECT_EQ(c.y, controls[i].place.y);
        EXPECT_EQ(c.width, controls[i].place.width);
        EXPECT_EQ(c.height, controls[i].place.height);
        // The OK button, for example, ends at 52 + 36 = 88 of 141 across and 76 + 16 = 92 of 97
        // down.
        EXPECT_LE(c.x + c.width, about.width) << "inside the dialog";
        EXPECT_LE(c.y + c.height, about.height) << "inside the dialog";
    }
}

}  // namespace
}  // namespace velmo
