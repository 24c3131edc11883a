// velmo through the real Qt window library (offscreen): a request typed into
// the prompt, the information box and the answer window, then "Выход"; and an
// exit word, which ends the program at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <vector>

#include "velmo/enterprise_table.h"
#include "frame/frame.h"
#include "vpi/qt/qt_backend.h"
#include "tests/support/qt_user.h"
#include "velmo/velmo_profile.h"
#include "velmo/velmo_win.h"

namespace {

using qt_test::user;

class QtEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        velmo::erase();
    }
    // Runs the program with the user typing `line`; the exit code.
    int run(const char* line) {
        int argc = 0;
        vpiqt::qt_backend backend(argc, nullptr);
        vpi::set_backend(&backend);
        u = std::make_unique<user>(QString::fromUtf8(line));
        common::program_goal(velmo::profile, velmo::task_win_eh);
        vpi::set_backend(nullptr);
        EXPECT_FALSE(u->gave_up);
        return backend.exit_code();
    }
    std::unique_ptr<user> u;
};

TEST_F(QtEndToEnd, ARequestOpensTheAnswerWindow) {
    EXPECT_EQ(run("Найти Квант"), 0);

    EXPECT_EQ(u->prompt_title, QString::fromUtf8("Предприятия Новгородской обрасти"));
    EXPECT_EQ(u->prompt_text, QString::fromUtf8("Введите Ваш запрос : "));
    EXPECT_EQ(u->prompt_initial, QString::fromUtf8("Название предприятия"));
    ASSERT_EQ(u->boxes.size(), 1u);
    EXPECT_EQ(u->boxes[0].kind, "note");
    EXPECT_EQ(u->boxes[0].caption, QString::fromUtf8("Введены ключевые слова : "));
    EXPECT_EQ(u->boxes[0].text, QString::fromUtf8("   найти   квант"));
    ASSERT_EQ(u->windows.size(), 1u);
    EXPECT_EQ(u->windows[0].caption, QString::fromUtf8("Результаты поиска"));
    EXPECT_EQ(u->windows[0].text,
              QString::fromUtf8("Интересующее Вас \"ФГУП ПО Квант\" находится по адресу : 173000, Россия, "
                                "Новгородская область, Великий Новгород, ул.Большая Санкт-Петербургская, 73/1. "
                                "Телефон руководителя : (81622) 27117. Факс : (81622) 24333."));
    EXPECT_EQ(velmo::store().counts(), std::vector<std::size_t>{0});
}

TEST_F(QtEndToEnd, AnExitWordEndsTheProgramAtOnce) {
    EXPECT_EQ(run("Выход"), 0);
    EXPECT_TRUE(u->boxes.empty());
    EXPECT_TRUE(u->windows.empty());
    EXPECT_EQ(velmo::store().counts(), std::vector<std::size_t>{4});  // the request went no further
    for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_FALSE(top->isVisible()) << top->objectName().toStdString();
}

}  // namespace
