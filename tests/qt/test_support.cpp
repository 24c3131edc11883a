/*
 * Runs Qt window tests inside a live event loop. SetUp installs the fixture's backend, run_program
 * queues the test's steps and then enters vpi_Init, and the steps drive widgets directly or
 * through polling timers that reach into modal dialogs. A watchdog turns a hang into a test
 * failure and closes windows until the loops end. TearDown stops the fixture's timers before it
 * takes the backend away.
 */
#include "tests/qt/test_support.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>

#include "text/cp1251.h"

namespace qt_test {

const common::program_profile& test_profile() {
    static const common::program_profile profile{
        "test_win",
        "Тестовая программа"_cp1251,
        "Запрос"_cp1251,
        "test_win.hlp",
        "Результаты поиска"_cp1251,
        "ЕЯ-интерфейс к динамической БД"_cp1251,
        "Третья строка"_cp1251,
        "Четвёртая строка"_cp1251,
        {141, 97, {52, 76, 36, 16}, {8, 8, 124, 10}, {8, 24, 124, 10}, {8, 40, 124, 10}, {8, 56, 124, 10}},
    };
    return profile;
}

void register_test_resources() {
    vpi::program_resources().add_menu(common::menu_resource_id, common::main_menu(test_profile()));
    vpi::program_resources().add_dialog(common::about_dialog_id, common::about_dialog(test_profile()));
}

std::string cp(std::string_view utf8) { return cp1251::to_cp1251(utf8); }
std::string utf8(std::string_view cp1251_text) { return cp1251::from_cp1251(cp1251_text); }

void when_modal(const QString& name, std::function<void(QWidget*)> action) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    // Name and action are captured by value, because when_modal returns long before the first
    // tick. A modal widget with another name leaves the poll running.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, name, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal->objectName() != name) return;
        // Stopped before the action runs: the action may open an event loop of its own, where a
        // live timer would fire it again. Deletion is deferred because this code runs from the
        // timer's own signal.
        poll->stop();
        poll->deleteLater();
        action(modal);
    });
    poll->start();
}

void type_text(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond the 16-bit range comes as one press with both halves.
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString chars = text.mid(i, n);
        // Skips the second half of a pair. For a letter and an emoji (size 3) the presses start at
        // i = 0 and i = 1; i then becomes 2, and the loop's increment ends it at 3.
        i += n - 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, chars);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, chars);
        QApplication::sendEvent(widget, &release);
    }
}

std::vector<int> recording_handler::menu_tags() const {
    std::vector<int> tags;
    for (const auto& r : events)
        if (r.event.kind == vpi::e_menu) tags.push_back(r.event.menu_tag);
    return tags;
}

int recording_handler::count(vpi::event_kind kind) const {
    int n = 0;
    for (const auto& r : events) n += r.event.kind == kind;
    return n;
}

void backend_test::SetUp() {
    vpi::set_backend(&backend);
    watchdog_.setSingleShot(true);
    QObject::connect(&watchdog_, &QTimer::timeout, &watchdog_, [this] {
        ADD_FAILURE() << "the test hung; the watchdog ends it";
        // One pass may not be enough, since closing one dialog can uncover another waiting loop,
        // so the rescue repeats every 50 ms until TearDown.
        rescuer_.start();
        rescue();
    });
    rescuer_.setInterval(50);
    QObject::connect(&rescuer_, &QTimer::timeout, &rescuer_, [this] { rescue(); });
    watchdog_.start(10000);
}

void backend_test::TearDown() {
    watchdog_.stop();
    rescuer_.stop();
    // Timers of when_modal that never fired must not act in the next test.
    for (QTimer* poll : qApp->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) poll->deleteLater();
    QCoreApplication::processEvents();
    // The backend is a member of the fixture and dies with it, so the global pointer must not
    // outlive the test.
    vpi::set_backend(nullptr);
}

// Closes whatever waits, so that every loop ends.
void backend_test::rescue() {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->hide();
    if (QWidget* modal = QApplication::activeModalWidget()) modal->hide();
    if (QWidget* main = backend.widget_of(backend.main_window_handle())) main->close();
    QCoreApplication::exit(1);
}

void backend_test::run_program(vpi::ehandler handler, std::function<void()> steps) {
    // Queued before vpi_Init, which blocks until the program ends; the zero timer fires once its
    // event loop runs.
    QTimer::singleShot(0, &watchdog_, [this, steps] {
        steps();
        // The steps may have closed the window themselves, which leaves it missing or hidden here.
        if (QWidget* main = backend.widget_of(backend.main_window_handle()); main && main->isVisible()) main->close();
    });
    vpi::vpi_Init({vpi::flag_sizing_border, vpi::flag_caption, vpi::flag_close_box}, std::move(handler),
                  vpi::res_menu(common::menu_resource_id), "test_win", test_profile().main_window_title);
}

}  // namespace qt_test
