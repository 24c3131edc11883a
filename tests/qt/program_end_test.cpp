// vpi::exit_program from a handler: the program ends at once, shows nothing
// more and vpi_Init returns with the code.
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include "tests/qt/test_support.h"
#include "vpi/qt/editor_widget.h"
#include "vpi/qt/resource_dialog.h"

namespace qt_test {
namespace {

// Ends a running program from six different places in its handlers and checks what is left of it.
// In each test a handler calls vpi::exit_program with a code of its own, while run_program drives
// the event loop and triggers the call. after_exit stands behind the exit, or behind the call that
// was waiting for it, in handler code and has to stay false; steps_went_on stands behind the
// trigger in the test steps, which do get control back. expect_ended closes each test once
// run_program has returned.
class program_end_test : public backend_test {
protected:
    // Belongs after run_program, not inside its steps: there the main window still exists after
    // the exit and is merely hidden. Other top-level widgets may outlive the program as long as
    // none is visible.
    void expect_ended(int code) {
        EXPECT_EQ(backend.exit_code(), code);
        EXPECT_EQ(find_widget("main_window"), nullptr);
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    }
    // Looks at the actions directly on the menu bar, not inside submenus, and returns nullptr when
    // none carries the tag. The main window is dereferenced unchecked, so call this from the
    // steps, while the window exists. An action without data reads as tag 0.
    static QAction* menu_command(int tag) {
        for (QAction* a : find_widget<QMainWindow>("main_window")->menuBar()->actions())
            if (a->data().toInt() == tag) return a;
        return nullptr;
    }
    recording_handler h;
    bool after_exit = false;     // code that must not run
    bool steps_went_on = false;  // the test steps got control back
};

TEST_F(program_end_test, from_a_menu_command_ends_vpi_init_with_the_code) {
    h.answer = [this](vpi::window, const vpi::event& e) {
        if (e.kind != vpi::e_menu) return vpi::not_handled;
        vpi::exit_program(3);
        after_exit = true;
        return vpi::handled;
    };
    std::size_t events_at_exit = 0;
    run_program(h.handler(), [&] {
        menu_command(common::cmd_request)->trigger();
        // Taken right after the exit and compared after run_program has returned, so an event sent
        // by the second trigger or during the shutdown would show as a difference.
        events_at_exit = h.events.size();
        EXPECT_FALSE(find_widget("main_window")->isVisible()) << "closed at once";
        // No further event reaches a handler.
        menu_command(common::cmd_about)->trigger();
        steps_went_on = true;
    });
    EXPECT_TRUE(steps_went_on);
    EXPECT_FALSE(after_exit);
    EXPECT_EQ(h.events.size(), events_at_exit);
    expect_ended(3);
}

TEST_F(program_end_test, from_e_create_ends_before_the_loop_runs) {
    h.answer = [](vpi::window, const vpi::event& e) {
        if (e.kind == vpi::e_create) vpi::exit_program(5);
        return vpi::not_handled;
    };
    run_program(h.handler(), [this] { steps_went_on = true; });
    // The one event is e_create itself; a second would mean that the program went on sending
    // events after the exit.
    EXPECT_EQ(h.events.size(), 1u);
    expect_ended(5);
    QCoreApplication::processEvents();  // the steps' timer may fire now; it finds no program
}

TEST_F(program_end_test, from_a_dialog_handler_closes_the_dialog_and_the_waiting_handler_ends_too) {
    h.answer = [this](vpi::window w, const vpi::event& e) {
        if (e.kind != vpi::e_menu) return vpi::not_handled;
        // Two handlers are nested here: this one waits inside the modal call while the dialog's
        // own handler calls exit_program. The exit has to abandon both, or the note below would
        // open.
        vpi::win_CreateResDialog(
            w, vpi::modal_dialog, common::about_dialog_id,
            [](vpi::window, const vpi::event& e) -> bool {
                if (e.kind == vpi::e_control) vpi::exit_program(4);
                return vpi::not_handled;
            },
            0);
        after_exit = true;
        vpi::dlg_Note("", "must not show");
        return vpi::handled;
    };
    run_program(h.handler(), [this] {
        // Set up before the trigger, because trigger() does not come back while the dialog is
        // open.
        when_modal("resource_dialog", [](QWidget* d) {
            d->findChild<QPushButton*>(vpiqt::control_object_name(vpi::dialog_ok_id))->click();
        });
        menu_command(common::cmd_about)->trigger();
        steps_went_on = true;
    });
    EXPECT_TRUE(steps_went_on);
    EXPECT_FALSE(after_exit);
    EXPECT_EQ(find_widget("note"), nullptr);
    expect_ended(4);
}

TEST_F(program_end_test, from_a_toolbar_command_while_a_prompt_waits) {
    // The prompt's own loop delivers the posted toolbar command.
    h.answer = [this](vpi::window w, const vpi::event& e) {
        if (e.kind == vpi::e_create) {
            common::tb_project_toolbar_Create(w);
            return vpi::handled;
        }
        if (e.kind != vpi::e_menu) return vpi::not_handled;
        // The same handler is entered twice. cmd_request passes this line and waits in the prompt;
        // cmd_help then arrives nested inside that wait and exits with 6, so the first call must
        // not get its answer back.
        if (e.menu_tag == common::cmd_help) vpi::exit_program(6);
        const auto answer = vpi::dlg_GetStr("t", "p", "");
        after_exit = true;
        return vpi::handled;
    };
    run_program(h.handler(), [this] {
        when_modal("prompt", [](QWidget*) {
            QAction* help = nullptr;
            for (QAction* a : find_widget<QToolBar>("toolbar")->actions())
                if (a->data().toInt() == common::cmd_help) help = a;
            // Triggers the action itself instead of clicking its button, since the modal prompt
            // blocks mouse input to the main window.
            help->trigger();
        });
        menu_command(common::cmd_request)->trigger();
        steps_went_on = true;
    });
    EXPECT_TRUE(steps_went_on);
    EXPECT_FALSE(after_exit);
    expect_ended(6);
}

TEST_F(program_end_test, from_an_editor_command_leaves_the_command_undone) {
    // Its handler keeps a pointer to this object, so it is declared outside the steps and outlives
    // the run.
    recording_handler doc_h;
    doc_h.answer = [](vpi::window, const vpi::event& e) -> bool {
        if (e.kind == vpi::e_menu) vpi::exit_program(7);
        return vpi::not_handled;
    };
    QString text_after;
    run_program(h.handler(), [&] {
        vpi::edit_Create(vpi::document_window, {0, 0, 200, 100}, "doc", vpi::no_menu, main_handle(), {}, vpi::font{},
                         false, false, "abc", 1, doc_h.handler());
        auto* editor = find_widget<vpiqt::editor_widget>("editor");
        editor->selectAll();
        // Carried out, the command would remove the selected "abc". The handler exits on the
        // e_menu that comes first, so the text has to survive.
        editor->choose(vpiqt::editor_delete);
        // Copied while the editor still exists; the comparison waits until the program is gone.
        text_after = editor->toPlainText();
        steps_went_on = true;
    });
    EXPECT_TRUE(steps_went_on);
    EXPECT_EQ(text_after, "abc");
    expect_ended(7);
}

TEST_F(program_end_test, from_an_editor_e_create_ends_the_handler_that_made_it) {
    h.answer = [this](vpi::window w, const vpi::event& e) {
        if (e.kind != vpi::e_menu) return vpi::not_handled;
        vpi::edit_Create(vpi::document_window, {0, 0, 200, 100}, "doc", vpi::no_menu, w, {}, vpi::font{}, false, false,
                         "", 1, [](vpi::window, const vpi::event& e) -> bool {
                             // The exit happens while edit_Create is still running, so the menu
                             // handler never receives the new window and must not reach the line
                             // after the call.
                             if (e.kind == vpi::e_create) vpi::exit_program(8);
                             return vpi::not_handled;
                         });
        after_exit = true;
        return vpi::handled;
    };
    run_program(h.handler(), [this] { menu_command(common::cmd_request)->trigger(); });
    EXPECT_FALSE(after_exit);
    expect_ended(8);
}

}  // namespace
}  // namespace qt_test
