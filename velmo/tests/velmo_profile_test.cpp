#include "velmo_profile.h"

#include <gtest/gtest.h>

#include "cp1251.h"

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
    ASSERT_EQ(menu.items.size(), 3u);
    EXPECT_EQ(menu.items[0].tag, common::cmd_request);
    EXPECT_EQ(menu.items[0].text, "Запрос"_cp1251);
    EXPECT_EQ(menu.items[1].text, "О программе"_cp1251);
    EXPECT_EQ(menu.items[2].text, "Выход"_cp1251);
}

struct control_place {
    int id, x, y, width, height;
};

TEST(VelmoProfile, AboutDialogHasVelmosSizeTextsAndPlaces) {
    const vpi::dialog_resource about = common::about_dialog(profile);
    EXPECT_EQ(about.width, 141);
    EXPECT_EQ(about.height, 97);
    const control_place places[] = {
        {1, 52, 76, 36, 16}, {10001, 8, 8, 124, 10}, {10002, 8, 24, 124, 10},
        {10003, 8, 40, 124, 10}, {10004, 8, 56, 124, 10},
    };
    ASSERT_EQ(about.controls.size(), std::size(places));
    for (std::size_t i = 0; i < std::size(places); ++i) {
        const vpi::control_resource& c = about.controls[i];
        SCOPED_TRACE(places[i].id);
        EXPECT_EQ(c.id, places[i].id);
        EXPECT_EQ(c.x, places[i].x);
        EXPECT_EQ(c.y, places[i].y);
        EXPECT_EQ(c.width, places[i].width);
        EXPECT_EQ(c.height, places[i].height);
        EXPECT_FALSE(c.text.empty());
    }
    EXPECT_EQ(about.controls[1].text, "ЕЯ-интерфейс к динамической БД"_cp1251);
}

}  // namespace
}  // namespace velmo
