// tarvik through the real Qt window library (offscreen): the menu command,
// a phrase typed into the prompt, both information boxes and the result
// window, then "Выход".
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <vector>

#include "dictionary.h"
#include "frame.h"
#include "qt_backend.h"
#include "tarvik_profile.h"
#include "tarvik_win.h"

namespace {

struct shown_box {
    QString caption, text;
};
struct shown_window {
    QString title, text;
};

QWidget* find_widget(const QString& name) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name) return top;
        if (QWidget* child = top->findChild<QWidget*>(name)) return child;
    }
    return nullptr;
}

// Plays the user: every few milliseconds it looks at what is on the screen
// and does the next step.
class user : public QObject {
public:
    explicit user(QString phrase) : phrase_(std::move(phrase)) {
        connect(&tick_, &QTimer::timeout, this, [this] { step(); });
        tick_.start(10);
    }

    QString prompt_title, prompt_text;
    std::vector<shown_box> boxes;
    std::vector<shown_window> windows;
    bool gave_up = false;

private:
    void step() {
        if (++ticks_ > 1000) {  // ten seconds: something is stuck
            gave_up = true;
            tick_.stop();
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
            QApplication::closeAllWindows();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == "prompt") {
            answer(modal);
        } else if (modal && modal->objectName() == "note") {
            auto* box = static_cast<QMessageBox*>(modal);
            QString text = box->text();
            text.remove(QChar(0x200B));  // the box's invisible break points
            boxes.push_back({box->windowTitle(), text});
            box->button(QMessageBox::Ok)->click();
        } else if (!modal && !requested_ && find_widget("main_window") && find_widget("main_window")->isVisible()) {
            requested_ = true;
            press(common::cmd_request);
        } else if (!modal && boxes.size() == 2 && !ended_) {
            ended_ = true;
            tick_.stop();
            for (QMdiSubWindow* w : static_cast<QMdiArea*>(find_widget("mdi_area"))->subWindowList())
                windows.push_back({w->windowTitle(), w->findChild<QPlainTextEdit*>("editor")->toPlainText()});
            press(common::cmd_exit);
        }
    }

    void answer(QWidget* prompt) {
        prompt_title = prompt->windowTitle();
        prompt_text = prompt->findChild<QLabel*>("prompt_text")->text();
        auto* input = prompt->findChild<QLineEdit*>("prompt_input");
        input->insert(phrase_);
        QTest::keyClick(input, Qt::Key_Return);
    }

    // Posted: the command runs its modal dialogs in loops of their own, and
    // Qt does not call this tick again while it is still running.
    static void press(int tag) {
        if (QWidget* main = find_widget("main_window"))
            if (auto* action = main->findChild<QAction*>(QStringLiteral("command_%1").arg(tag)))
                QTimer::singleShot(0, action, &QAction::trigger);
    }

    QString phrase_;
    QTimer tick_;
    int ticks_ = 0;
    bool requested_ = false;
    bool ended_ = false;
};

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
    EXPECT_EQ(u.boxes[0].caption, QString::fromUtf8("Введенное предложение : "));
    EXPECT_EQ(u.boxes[0].text, QString::fromUtf8("аналоговая микросхема, регулирует напряжение."));
    EXPECT_EQ(u.boxes[1].caption, QString::fromUtf8("Список слов : "));
    EXPECT_EQ(u.boxes[1].text, QString::fromUtf8(R"("аналоговая","микросхема","регулирует","напряжение")"));
    ASSERT_EQ(u.windows.size(), 1u);
    EXPECT_EQ(u.windows[0].title, QString::fromUtf8("Грамматический разбор"));
    EXPECT_EQ(u.windows[0].text,
              QString::fromUtf8(R"(sentence(subject_phrase([adjective("аналоговая")],noun("микросхема")),)"
                                R"(predicate_phrase(verb("регулирует"),noun("напряжение"))))"));
    EXPECT_EQ(backend.exit_code(), 0);
    EXPECT_EQ(tarvik::store().counts(), (std::vector<std::size_t>{0, 0, 0, 0, 0, 0}));  // "Выход" emptied it
}

}  // namespace
