// velmo through the real Qt window library (offscreen): a request typed into
// the prompt, the information box and the answer window, then "Выход"; and an
// exit word, which ends the program at once.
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
#include <memory>
#include <vector>

#include "enterprise_table.h"
#include "frame.h"
#include "qt_backend.h"
#include "velmo_profile.h"
#include "velmo_win.h"

namespace {

struct shown {
    QString name, caption, text;
};

QWidget* find_widget(const QString& name) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name && top->isVisible()) return top;
        if (QWidget* child = top->findChild<QWidget*>(name)) return child;
    }
    return nullptr;
}

// Chooses a command of the main window. The command runs from a timer of its
// own: its modal dialogs then wait in that call, not in the user's tick.
void press(int tag) {
    QTimer::singleShot(0, [tag] {
        if (QWidget* main = find_widget("main_window"))
            if (auto* action = main->findChild<QAction*>(QStringLiteral("command_%1").arg(tag))) action->trigger();
    });
}

// Plays the user: asks for one request, types the line, closes every box,
// and once the answer window is there takes note of it and chooses "Выход".
class user : public QObject {
public:
    explicit user(QString line) : line_(std::move(line)) {
        connect(&tick_, &QTimer::timeout, this, [this] { step(); });
        tick_.start(10);
    }

    QString prompt_title, prompt_text, prompt_initial;
    std::vector<shown> boxes;
    std::vector<shown> windows;
    bool gave_up = false;

private:
    void step() {
        if (++ticks_ > 1000) {  // ten seconds: something is stuck
            gave_up = true;
            tick_.stop();
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
            press(common::cmd_exit);
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == "prompt") {
            answer(modal);
        } else if (modal && (modal->objectName() == "note" || modal->objectName() == "error")) {
            auto* box = static_cast<QMessageBox*>(modal);
            QString text = box->text();
            text.remove(QChar(0x200B));  // the box's invisible break points
            boxes.push_back({modal->objectName(), box->windowTitle(), text});
            box->button(QMessageBox::Ok)->click();
        } else if (!modal && !requested_) {
            requested_ = true;
            press(common::cmd_request);
        } else if (!modal && requested_ && !boxes.empty()) {
            tick_.stop();
            if (auto* area = static_cast<QMdiArea*>(find_widget("mdi_area")))
                for (QMdiSubWindow* w : area->subWindowList())
                    windows.push_back({"window", w->windowTitle(), w->findChild<QPlainTextEdit*>("editor")->toPlainText()});
            press(common::cmd_exit);
        }
    }

    void answer(QWidget* prompt) {
        prompt_title = prompt->windowTitle();
        prompt_text = prompt->findChild<QLabel*>("prompt_text")->text();
        auto* input = prompt->findChild<QLineEdit*>("prompt_input");
        prompt_initial = input->text();
        input->selectAll();
        input->insert(line_);
        QTest::keyClick(input, Qt::Key_Return);
    }

    QString line_;
    QTimer tick_;
    int ticks_ = 0;
    bool requested_ = false;
};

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
    EXPECT_EQ(u->boxes[0].name, "note");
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
