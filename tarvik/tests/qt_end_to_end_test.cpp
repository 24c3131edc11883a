// tarvik through the real Qt window library (offscreen): the menu command,
// a phrase typed into the prompt, both information boxes and the result
// window or the rejection in the message pane, then "Выход".
#include <gtest/gtest.h>

#include <vector>

#include "tarvik/dictionary.h"
#include "tarvik/tarvik_profile.h"
#include "tarvik/tarvik_win.h"
#include "tests/support/qt_program_run.h"

namespace {

class qt_end_to_end : public qt_test::program_run {
protected:
    qt_end_to_end() : program_run(tarvik::profile, tarvik::task_win_eh) {}
};

TEST_F(qt_end_to_end, a_typed_phrase_gives_both_boxes_and_the_tree_window) {
    EXPECT_EQ(run("аналоговая микросхема, регулирует напряжение."), 0);

    EXPECT_EQ(u->prompt_title, QString::fromUtf8("Синтаксический анализ с применением КС-грамматики"));
    EXPECT_EQ(u->prompt_text, QString::fromUtf8("Введите фразу на русском языке для анализа : "));
    ASSERT_EQ(u->boxes.size(), 2u);
    EXPECT_EQ(u->boxes[0].kind, "note");
    EXPECT_EQ(u->boxes[0].caption, QString::fromUtf8("Введенное предложение : "));
    EXPECT_EQ(u->boxes[0].text, QString::fromUtf8("аналоговая микросхема, регулирует напряжение."));
    EXPECT_EQ(u->boxes[1].caption, QString::fromUtf8("Список слов : "));
    EXPECT_EQ(u->boxes[1].text, QString::fromUtf8(R"("аналоговая","микросхема","регулирует","напряжение")"));
    ASSERT_EQ(u->windows.size(), 1u);
    EXPECT_EQ(u->windows[0].caption, QString::fromUtf8("Грамматический разбор"));
    EXPECT_EQ(u->windows[0].text,
              QString::fromUtf8(R"(sentence(subject_phrase([adjective("аналоговая")],noun("микросхема")),)"
                                R"(predicate_phrase(verb("регулирует"),noun("напряжение"))))"));
    EXPECT_TRUE(u->pane.isEmpty());
    EXPECT_EQ(tarvik::store().counts(), (std::vector<std::size_t>{0, 0, 0, 0, 0, 0}));  // "Выход" emptied it
}

// The rejection ends its own line, so whatever the pane gets next cannot run
// on behind "...продолжения...".
TEST_F(qt_end_to_end, a_rejected_phrase_leaves_two_finished_lines_in_the_pane) {
    EXPECT_EQ(run("он задает"), 0);

    EXPECT_TRUE(u->boxes.empty());
    EXPECT_TRUE(u->windows.empty());
    EXPECT_EQ(u->pane, QString::fromUtf8("Синтаксис предложения некорректен. \nНажмите Enter для продолжения...\n"));
}

}  // namespace
