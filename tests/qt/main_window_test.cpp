// The main window: its menu bar and "&Window" menu, the events its handler
// gets, where menu commands go, and how the window goes.
#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "tests/qt/test_support.h"
#include "text/cp1251.h"

namespace qt_test {
namespace {

using main_window_test = backend_test;

// The tests start the program with run_program, trigger the real menu actions and compare what the
// recording handlers received. A menu command goes to the active document window if there is one,
// otherwise to the main window, and a result window passes it on to the main window. Tests about
// closing keep their counts and flags outside the steps, because the outcome can be read only
// after run_program has returned.
QMainWindow* main_window() { return find_widget<QMainWindow>("main_window"); }
QMdiArea* mdi_area() { return find_widget<QMdiArea>("mdi_area"); }

// Looks only at the actions directly on the bar, not inside its menus. The result is null for an
// unknown tag, and callers use it unchecked. An action without data reads as 0, so 0 is no use as
// a tag.
QAction* menu_command(int tag) {
    for (QAction* a : main_window()->menuBar()->actions())
        if (a->data().toInt() == tag) return a;
    return nullptr;
}

void open_result_window(vpi::window main, std::string_view text) {
    common::win_result_Create(main, text, test_profile().result_window_title);
}

TEST_F(main_window_test, shows_the_title_icon_and_the_three_commands_then_the_window_menu) {
    run_program({}, [] {
        QMainWindow* w = main_window();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Тестовая программа"));
        EXPECT_FALSE(w->windowIcon().isNull());
        ASSERT_NE(mdi_area(), nullptr);
        EXPECT_EQ(w->centralWidget(), mdi_area());

        const QList<QAction*> bar = w->menuBar()->actions();
        ASSERT_EQ(bar.size(), 4);
        const QStringList texts{QString::fromUtf8("Запрос"), QString::fromUtf8("О программе"),
                                QString::fromUtf8("Выход"), QStringLiteral("&Window")};
        // The three tags must follow one another in the order of the bar, starting at cmd_request.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(bar[i]->text(), texts[i]);
            EXPECT_EQ(bar[i]->menu(), nullptr) << "a command directly on the bar";
            EXPECT_EQ(bar[i]->data().toInt(), common::cmd_request + i);
        }
        EXPECT_EQ(bar[3]->text(), texts[3]);
        ASSERT_NE(bar[3]->menu(), nullptr);
        QStringList window_items;
        // The layout tests below pick these items by index, so their order matters beyond this
        // check.
        for (QAction* a : bar[3]->menu()->actions()) window_items << a->text();
        EXPECT_EQ(window_items, (QStringList{"&Tile", "&Cascade", "&Arrange Icons"}));
    });
}

TEST_F(main_window_test, the_handler_gets_e_create_first_then_e_size_on_size_changes) {
    recording_handler h;
    run_program(h.handler(), [&] {
        ASSERT_FALSE(h.events.empty());
        EXPECT_EQ(h.events.front().event.kind, vpi::e_create);
        EXPECT_EQ(h.events.front().window, main_handle());
        EXPECT_EQ(h.count(vpi::e_create), 1);
        const int sizes = h.count(vpi::e_size);
        main_window()->resize(main_window()->width() - 50, main_window()->height() - 40);
        // A size event of the main window may need a turn of the event loop, so this waits instead
        // of checking at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return h.count(vpi::e_size) > sizes; }, 2000));
    });
}

TEST_F(main_window_test, a_menu_command_goes_to_the_main_window_when_no_document_is_active) {
    recording_handler h;
    run_program(h.handler(), [&] {
        // trigger() calls the handler before it returns, so the events can be read on the next
        // line.
        menu_command(common::cmd_about)->trigger();
        ASSERT_FALSE(h.events.empty());
        EXPECT_EQ(h.events.back().window, main_handle());
        EXPECT_EQ(h.menu_tags(), std::vector<int>{common::cmd_about});
    });
}

TEST_F(main_window_test, a_menu_command_goes_to_the_active_document_window) {
    recording_handler main_h, doc_h;
    run_program(main_h.handler(), [&] {
        const vpi::window doc = vpi::edit_Create(vpi::document_window, {10, 10, 200, 100}, "doc", vpi::no_menu,
                                                 main_handle(), {}, vpi::font{}, false, false, "", 1, doc_h.handler());
        main_window()->activateWindow();
        // The handle has to lead to the document window itself. A null here would deactivate all
        // documents, and the command would then go to the main window.
        mdi_area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(backend.widget_of(doc)));
        // Activation may take a turn of the event loop, and a command triggered too early would
        // find no active document.
        ASSERT_TRUE(QTest::qWaitFor([] { return mdi_area()->activeSubWindow() != nullptr; }, 2000));

        menu_command(common::cmd_request)->trigger();
        EXPECT_EQ(doc_h.menu_tags(), std::vector<int>{common::cmd_request});
        // This document's handler does not pass anything on, so the main window must hear nothing,
        // even though the command came from its own menu bar.
        EXPECT_TRUE(main_h.menu_tags().empty());
        EXPECT_EQ(doc_h.events.back().window, doc);
    });
}

TEST_F(main_window_test, a_result_window_passes_a_menu_command_on_to_the_main_window) {
    recording_handler h;
    run_program(h.handler(), [&] {
        open_result_window(main_handle(), "text");
        main_window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([] { return mdi_area()->activeSubWindow() != nullptr; }, 2000));
        menu_command(common::cmd_request)->trigger();
        // One entry, not two: the command goes to the active result window and reaches the main
        // window only by being passed on.
        EXPECT_EQ(h.menu_tags(), std::vector<int>{common::cmd_request});
        EXPECT_EQ(h.events.back().window, main_handle()) << "win_SendEvent gave the main window's own handle";
    });
}

TEST_F(main_window_test, tile_and_cascade_lay_the_document_windows_out) {
    run_program({}, [&] {
        for (int i = 0; i < 3; ++i) open_result_window(main_handle(), "text");
        const QList<QMdiSubWindow*> docs = mdi_area()->subWindowList();
        ASSERT_EQ(docs.size(), 3);
        // All three open at the same rectangle.
        EXPECT_EQ(docs[0]->geometry(), docs[2]->geometry());

        main_window()->findChild<QMenu*>("window_menu")->actions()[0]->trigger();  // &Tile
        EXPECT_NE(docs[0]->geometry(), docs[1]->geometry());
        // Tiled windows must not overlap at all, which is stricter than just having different
        // places.
        EXPECT_FALSE(docs[0]->geometry().intersects(docs[1]->geometry()));

        main_window()->findChild<QMenu*>("window_menu")->actions()[1]->trigger();  // &Cascade
        QList<int> tops;
        for (QMdiSubWindow* d : mdi_area()->subWindowList(QMdiArea::StackingOrder)) tops << d->y();
        // Sorted because the order of the windows is not the point here: three different heights
        // show that each title bar stays visible.
        std::sort(tops.begin(), tops.end());
        EXPECT_LT(tops[0], tops[1]);
        EXPECT_LT(tops[1], tops[2]);
    });
}

TEST_F(main_window_test, arrange_icons_lines_the_minimised_windows_up_along_the_bottom) {
    run_program({}, [&] {
        for (int i = 0; i < 4; ++i) open_result_window(main_handle(), "text");
        const QList<QMdiSubWindow*> docs = mdi_area()->subWindowList(QMdiArea::CreationOrder);
        // Window 1 stays open in the middle of the row, to show that it neither moves nor leaves a
        // gap among the minimised ones.
        docs[0]->showMinimized();
        docs[2]->showMinimized();
        docs[3]->showMinimized();
        docs[0]->move(200, 10);  // scattered about
        docs[3]->move(50, 60);
        main_window()->findChild<QMenu*>("window_menu")->actions()[2]->trigger();  // &Arrange Icons

        // Qt's bottom() is the last row inside the rectangle, so 1 is added before comparing it
        // with the height.
        const int bottom = mdi_area()->viewport()->height();
        int x = 0;
        for (QMdiSubWindow* d : {docs[0], docs[2], docs[3]}) {
            EXPECT_EQ(d->geometry().bottom() + 1, bottom);
            EXPECT_EQ(d->x(), x);
            // Each window starts where the one before it ends, in order of creation: with equal
            // widths w the places are 0, w and 2w.
            x += d->width();
        }
        EXPECT_FALSE(docs[1]->isMinimized());
        EXPECT_NE(docs[1]->geometry().bottom() + 1, bottom) << "a window that is not minimised stays";
    });
}

TEST_F(main_window_test, the_close_box_ends_vpi_init_without_asking_the_handler) {
    recording_handler h;
    std::size_t events_before_close = 0;
    run_program(h.handler(), [&] {
        // Counted just before closing. The comparison after the run then shows that closing sent
        // the handler no event at all, so it has no way to object.
        events_before_close = h.events.size();
        main_window()->close();
    });
    EXPECT_EQ(h.events.size(), events_before_close);
    EXPECT_EQ(backend.exit_code(), 0);
    // The widget itself is gone once the run is over, not just hidden.
    EXPECT_EQ(main_window(), nullptr);
}

TEST_F(main_window_test, win_destroy_on_the_main_window_ends_the_loop_once_the_handler_has_returned) {
    recording_handler h;
    bool visible_after_destroy = false;
    bool loop_ended = false;
    h.answer = [&](vpi::window w, const vpi::event& e) {
        if (e.kind != vpi::e_menu || e.menu_tag != common::cmd_exit) return vpi::not_handled;
        vpi::win_Destroy(w);
        // Read while the handler is still running: win_Destroy only asks for the end, so the
        // window must still be there and visible at this point.
        visible_after_destroy = main_window() && main_window()->isVisible();
        return vpi::handled;
    };
    run_program(h.handler(), [&] {
        menu_command(common::cmd_exit)->trigger();
        // Set once trigger() has come back, which shows that the steps went on after the command.
        loop_ended = true;
        // run_program would close the window itself; it must be gone already.
        EXPECT_TRUE(main_window() == nullptr || !main_window()->isVisible());
    });
    EXPECT_TRUE(loop_ended);
    EXPECT_TRUE(visible_after_destroy);
    EXPECT_EQ(backend.exit_code(), 0);
    // Together with the exit code of 0, this shows that win_Destroy ends the run just as the close
    // box does.
    EXPECT_EQ(main_window(), nullptr);
}

TEST_F(main_window_test, an_exception_in_a_handler_is_reported_and_the_loop_goes_on) {
    recording_handler h;
    // Fails for one command only, so the second one can show that handling still works afterwards.
    h.answer = [](vpi::window, const vpi::event& e) -> bool {
        if (e.kind == vpi::e_menu && e.menu_tag == common::cmd_request)
            throw std::runtime_error(std::string("сбой"_cp1251));
        return vpi::handled;
    };
    QString reported;
    run_program(h.handler(), [&] {
        // Must be set up before the command is triggered, because the error box is shown before
        // trigger() returns.
        when_modal("error", [&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            reported = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        menu_command(common::cmd_request)->trigger();
        // The handler's message is in code page 1251 and is wrapped by handler_error_text. The box
        // must show the whole text converted, not its raw bytes.
        EXPECT_EQ(reported, QString::fromStdString(utf8(vpi::handler_error_text("сбой"_cp1251))));
        // The next command is handled as usual.
        menu_command(common::cmd_about)->trigger();
        // The command that threw is in the list too, as the recorder notes an event before it asks
        // for the answer.
        EXPECT_EQ(h.menu_tags(), (std::vector<int>{common::cmd_request, common::cmd_about}));
        EXPECT_TRUE(main_window()->isVisible());
    });
}

}  // namespace
}  // namespace qt_test
