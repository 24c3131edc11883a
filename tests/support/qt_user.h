// Plays the user of a program through the real Qt window library: chooses the
// request command once, types a line into the prompt, notes and closes every
// box, and when the request has ended notes the result windows and the message
// pane and chooses "Выход". Every step runs from a timer tick, so the program's modal dialogs
// wait in loops of their own; a watchdog gives up after ten seconds.
#pragma once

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
#include <functional>
#include <vector>

#include "frame/frame.h"

namespace qt_test {

struct shown {
    QString kind;  // "note", "error" or "window"
    QString caption, text;
};

inline QWidget* find_widget(const QString& name) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name && top->isVisible()) return top;
        if (QWidget* child = top->findChild<QWidget*>(name)) return child;
    }
    return nullptr;
}

// Chooses a menu command of the main window, from a tick of its own; `done`
// runs once the command's handler has returned. False when there is no such
// command.
inline bool press(int tag, std::function<void()> done = {}) {
    QWidget* main = find_widget("main_window");
    auto* action = main ? main->findChild<QAction*>(QStringLiteral("command_%1").arg(tag)) : nullptr;
    if (!action) return false;
    QTimer::singleShot(0, action, [action, done] {
        action->trigger();
        if (done) done();
    });
    return true;
}

// Reads a note or error box as the user sees it, then closes it with OK.
inline shown take_box(QWidget* modal) {
    auto* box = static_cast<QMessageBox*>(modal);
    QString text = box->text();
    text.remove(QChar(0x200B));  // the box's invisible break points
    shown seen{modal->objectName(), box->windowTitle(), text};
    box->button(QMessageBox::Ok)->click();
    return seen;
}

inline bool is_box(const QWidget* modal) {
    return modal && (modal->objectName() == "note" || modal->objectName() == "error");
}

class user : public QObject {
public:
    explicit user(QString line) : line_(std::move(line)) {
        connect(&tick_, &QTimer::timeout, this, [this] { step(); });
        tick_.start(10);
    }

    QString prompt_title, prompt_text, prompt_initial;
    std::vector<shown> boxes;
    std::vector<shown> windows;
    QString pane;  // the message pane when the request has ended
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
        } else if (is_box(modal)) {
            boxes.push_back(take_box(modal));
        } else if (!modal && !requested_ && find_widget("main_window")) {
            requested_ = true;
            press(common::cmd_request);
        } else if (!modal && answered_) {
            // The handler has returned: every box of the request came while
            // it ran, inside its own modal loops.
            tick_.stop();
            if (auto* area = static_cast<QMdiArea*>(find_widget("mdi_area")))
                for (QMdiSubWindow* w : area->subWindowList())
                    windows.push_back(
                        {"window", w->windowTitle(), w->findChild<QPlainTextEdit*>("editor")->toPlainText()});
            if (auto* messages = static_cast<QPlainTextEdit*>(find_widget("messages_text")))
                pane = messages->toPlainText();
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
        answered_ = true;
        QTest::keyClick(input, Qt::Key_Return);
    }

    QString line_;
    QTimer tick_;
    int ticks_ = 0;
    bool requested_ = false;
    bool answered_ = false;
};

}  // namespace qt_test
