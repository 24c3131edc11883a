// velmo through the real Qt window library (offscreen): a request typed into
// the prompt, the information box and the answer window, then "Выход"; and an
// exit word, which ends the program at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <vector>

#include "tests/support/qt_program_run.h"
#include "velmo/enterprise_table.h"
#include "velmo/velmo_profile.h"
#include "velmo/velmo_win.h"

namespace {

class qt_end_to_end : public qt_test::program_run {
protected:
    qt_end_to_end() : program_run(velmo::profile, velmo::task_win_eh) {}
    // An exit word leaves the table loaded; each test starts from none.
    void SetUp() override {
        program_run::SetUp();
        velmo::erase();
    }
};

TEST_F(qt_end_to_end, a_request_opens_the_answer_window) {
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

TEST_F(qt_end_to_end, an_exit_word_ends_the_program_at_once) {
    EXPECT_EQ(run("Выход"), 0);
    EXPECT_TRUE(u->boxes.empty());
    EXPECT_TRUE(u->windows.empty());
    EXPECT_EQ(velmo::store().counts(), std::vector<std::size_t>{4});  // the request went no further
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->isVisible()) << top->objectName().toStdString();
}

}  // namespace
