// tarvik through the real Qt window library (offscreen): the menu command,
// a phrase typed into the prompt, both information boxes and the result
// window, then "Выход".
#include <gtest/gtest.h>

#include <QApplication>
#include <vector>

#include "dictionary.h"
#include "frame.h"
#include "qt_backend.h"
#include "qt_user.h"
#include "tarvik_profile.h"
#include "tarvik_win.h"

namespace {

using qt_test::user;

TEST(qt_end_to_end, a_typed_phrase_gives_both_boxes_and_the_tree_window) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 0;
    vpiqt::qt_backend backend(argc, nullptr);
    vpi::set_backend(&backend);
    user u(QString::fromUtf8("аналоговая микросхема, регулирует напряжение."));
    common::program_goal(tarvik::profile, tarvik::task_win_eh);
    vpi::set_backend(nullptr);

    ASSERT_FALSE(u.gave_up);
    EXPECT_EQ(u.prompt_title, QString::fromUtf8("Синтаксический анализ с применением КС-грамматики"));
    EXPECT_EQ(u.prompt_text, QString::fromUtf8("Введите фразу на русском языке для анализа : "));
    ASSERT_EQ(u.boxes.size(), 2u);
    EXPECT_EQ(u.boxes[0].kind, "note");
    EXPECT_EQ(u.boxes[0].caption, QString::fromUtf8("Введенное предложение : "));
    EXPECT_EQ(u.boxes[0].text, QString::fromUtf8("аналоговая микросхема, регулирует напряжение."));
    EXPECT_EQ(u.boxes[1].caption, QString::fromUtf8("Список слов : "));
    EXPECT_EQ(u.boxes[1].text, QString::fromUtf8(R"("аналоговая","микросхема","регулирует","напряжение")"));
    ASSERT_EQ(u.windows.size(), 1u);
    EXPECT_EQ(u.windows[0].caption, QString::fromUtf8("Грамматический разбор"));
    EXPECT_EQ(u.windows[0].text,
              QString::fromUtf8(R"(sentence(subject_phrase([adjective("аналоговая")],noun("микросхема")),)"
                                R"(predicate_phrase(verb("регулирует"),noun("напряжение"))))"));
    EXPECT_EQ(backend.exit_code(), 0);
    EXPECT_EQ(tarvik::store().counts(), (std::vector<std::size_t>{0, 0, 0, 0, 0, 0}));  // "Выход" emptied it
}

}  // namespace
