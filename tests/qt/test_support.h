// What the Qt backend's tests share: a fixture with its own backend and a
// watchdog, a program run with test steps inside its event loop, and helpers
// that find widgets and drive modal dialogs.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "frame/frame.h"
#include "vpi/qt/qt_backend.h"
#include "vpi/vpi.h"

namespace qt_test {

// The frame profile whose menu and About dialog the tests register.
const common::program_profile& test_profile();
void register_test_resources();

// Windows-1251 bytes of a UTF-8 text, as the logic holds them, and back.
std::string cp(std::string_view utf8);
std::string utf8(std::string_view cp1251_text);

// The first widget of the type with the object name, among all windows.
template <class T = QWidget>
T* find_widget(const QString& name) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name)
            if (auto* t = qobject_cast<T*>(top)) return t;
        if (T* child = top->findChild<T*>(name)) return child;
    }
    return nullptr;
}

// Runs `action` once a modal widget with the object name is shown (polling,
// so that it works inside the dialog's own event loop).
void when_modal(const QString& name, std::function<void(QWidget*)> action);

// Types the text into the widget as key presses carrying the characters,
// any Unicode text included (QTest::keyClicks takes ASCII only).
void type_text(QWidget* widget, const QString& text);

struct recorded_event {
    vpi::window window;
    vpi::event event;
};

// Remembers every event; `answer` decides what the handler returns.
class recording_handler {
public:
    std::function<bool(vpi::window, const vpi::event&)> answer = [](vpi::window, const vpi::event&) {
        return vpi::not_handled;
    };
    vpi::ehandler handler() {
        return [this](vpi::window w, const vpi::event& e) {
            events.push_back({w, e});
            return answer(w, e);
        };
    }
    std::vector<int> menu_tags() const;
    int count(vpi::event_kind kind) const;
    std::vector<recorded_event> events;
};

class backend_test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs vpi_Init with the test menu and `handler`; `steps` run inside the
    // event loop once it has started. When they return, the main window's
    // close box ends the program unless something ended it already.
    void run_program(vpi::ehandler handler, std::function<void()> steps);
    vpi::window main_handle() const { return backend.main_window_handle(); }

    int argc_ = 0;
    vpiqt::qt_backend backend{argc_, nullptr};

private:
    void rescue();
    QTimer watchdog_;
    QTimer rescuer_;
};

}  // namespace qt_test
