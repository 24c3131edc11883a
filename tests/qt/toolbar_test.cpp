// The toolbar and the help line of the frame, as the main window shows them.
#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "tests/qt/test_support.h"
#include "vpi/qt/images.h"

namespace qt_test {
namespace {

// What the user reads on each button, in the frame's order.
struct button_case {
    // The command the button sends. It must equal the tag at the same index in
    // common::toolbar_buttons.
    int tag;
    const char* tool_tip;
    // Expected both as the action's status tip and as the text of the help line while the pointer
    // is over the button.
    const char* help_text;
};

// Written out instead of taken from the frame, so that a changed text or order there fails a test.
// Tests also pick buttons by index: 1 is Open, 2 Save, 7 Paste and 8 Help.
const button_case buttons[] = {
    {common::cmd_new, "New", "New file"},
    {common::cmd_open, "Open", "Open file"},
    {common::cmd_save, "Save", "File save"},
    {common::cmd_undo, "Undo", "Undo"},
    {common::cmd_redo, "Redo", "Redo"},
    {common::cmd_cut, "Cut", "Cut to clipboard"},
    {common::cmd_copy, "Copy", "Copy to clipboard"},
    {common::cmd_paste, "Paste", "Paste from clipboard"},
    {common::cmd_help, "Help", "Help"},
};
// Lets one index serve both tables; a button added to the frame stops the build until it is
// described here too.
static_assert(std::size(buttons) == common::toolbar_buttons.size());

// Runs a program with the frame's two bars and finds their widgets by object name. The finders
// give nullptr when there is no such widget, and what they find lives no longer than the program,
// so call them from the steps.
class toolbar_test : public backend_test {
protected:
    // A program whose e_create makes the frame's toolbar and help line.
    void run_frame(std::function<void()> steps) {
        h.answer = [](vpi::window w, const vpi::event& e) {
            // Everything but e_create is left unhandled yet still recorded, which is how the
            // button commands can be read back from h.
            if (e.kind != vpi::e_create) return vpi::not_handled;
            common::tb_project_toolbar_Create(w);
            common::tb_help_line_Create(w);
            return vpi::handled;
        };
        run_program(h.handler(), std::move(steps));
    }
    static QToolBar* toolbar() { return find_widget<QToolBar>("toolbar"); }
    static QLabel* help_text() { return find_widget<QLabel>("help_line_text"); }
    // Drops the separators so that position i here matches buttons[i]. Undo is button 3, but it
    // stands at position 4 among the toolbar's raw actions because a separator follows Save.
    static QList<QAction*> button_actions() {
        QList<QAction*> out;
        for (QAction* a : toolbar()->actions())
            if (!a->isSeparator()) out << a;
        return out;
    }
    recording_handler h;
};

TEST_F(toolbar_test, has_the_nine_buttons_in_order_with_separators_faces_and_tips) {
    run_frame([] {
        ASSERT_NE(toolbar(), nullptr);
        EXPECT_EQ(find_widget<QMainWindow>("main_window")->toolBarArea(toolbar()), Qt::TopToolBarArea);
        QStringList layout;
        // Flattens the bar to one list with "|" for a separator. The expected result has 13
        // entries: nine buttons and four separators, two of them side by side before Help.
        for (QAction* a : toolbar()->actions()) layout << (a->isSeparator() ? "|" : a->toolTip());
        EXPECT_EQ(layout, (QStringList{"New", "Open", "Save", "|", "Undo", "Redo", "|", "Cut", "Copy", "Paste", "|",
                                       "|", "Help"}));
        const QList<QAction*> actions = button_actions();
        ASSERT_EQ(actions.size(), 9);
        for (int i = 0; i < 9; ++i) {
            SCOPED_TRACE(buttons[i].tool_tip);
            const common::toolbar_button& frame = common::toolbar_buttons[i];
            // Stops at the first button out of order, where comparing tips and faces would only
            // add misleading failures.
            ASSERT_EQ(frame.tag, buttons[i].tag);
            EXPECT_EQ(actions[i]->data().toInt(), buttons[i].tag);
            EXPECT_EQ(actions[i]->toolTip(), QString::fromLatin1(buttons[i].tool_tip));
            EXPECT_EQ(actions[i]->statusTip(), QString::fromLatin1(buttons[i].help_text));
            EXPECT_TRUE(actions[i]->isEnabled());
            EXPECT_TRUE(toolbar()->widgetForAction(actions[i])->isVisible());
            const QPixmap face = actions[i]->icon().pixmap(vpiqt::face_size);
            ASSERT_FALSE(face.isNull());
            // QIcon may return a smaller pixmap than the one asked for, so the size is checked
            // separately.
            EXPECT_EQ(face.size(), vpiqt::face_size);
            // Compared as images because QPixmap has no comparison by content.
            EXPECT_EQ(face.toImage(), vpiqt::bitmap(frame.released).toImage());
        }
        EXPECT_EQ(toolbar()->iconSize(), vpiqt::face_size);
    });
}

TEST_F(toolbar_test, a_pressed_button_shows_its_pressed_face_while_held_down) {
    run_frame([] {
        const common::toolbar_button& faces = common::toolbar_buttons[2];
        // Pins index 2 to Save, as the same number selects the button from button_actions() below.
        ASSERT_EQ(faces.tag, common::cmd_save);
        auto* save = qobject_cast<QToolButton*>(toolbar()->widgetForAction(button_actions()[2]));
        ASSERT_NE(save, nullptr);
        // Press and release are sent separately so that the icon can be read while the button is
        // held down.
        QTest::mousePress(save, Qt::LeftButton);
        EXPECT_EQ(save->icon().pixmap(vpiqt::face_size).toImage(), vpiqt::bitmap(faces.pressed).toImage());
        QTest::mouseRelease(save, Qt::LeftButton);
        EXPECT_EQ(save->icon().pixmap(vpiqt::face_size).toImage(), vpiqt::bitmap(faces.released).toImage());
    });
}

TEST_F(toolbar_test, each_button_posts_its_command_to_the_main_window) {
    run_frame([this] {
        const QList<QAction*> actions = button_actions();
        for (int i = 0; i < 9; ++i) {
            auto* button = qobject_cast<QToolButton*>(toolbar()->widgetForAction(actions[i]));
            // Read anew for each button. The click alone must leave the count unchanged; the
            // command arrives when processEvents runs the queue.
            const std::size_t before = h.menu_tags().size();
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EQ(h.menu_tags().size(), before) << "posted, not sent at once";
            QCoreApplication::processEvents();
            // Has to hold before back() is used, which is undefined on an empty vector.
            ASSERT_EQ(h.menu_tags().size(), before + 1);
            EXPECT_EQ(h.menu_tags().back(), buttons[i].tag);
            // The command must also be the last event of all, or this would look at the window of
            // another one.
            EXPECT_EQ(h.events.back().window, main_handle());
        }
    });
}

TEST_F(toolbar_test, the_help_line_is_a_grey_bottom_bar_with_a_fixed_width_arial_field) {
    run_frame([] {
        auto* line = find_widget<QToolBar>("help_line");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(find_widget<QMainWindow>("main_window")->toolBarArea(line), Qt::BottomToolBarArea);
        ASSERT_NE(help_text(), nullptr);
        EXPECT_EQ(help_text()->width(), common::help_line_width);
        EXPECT_EQ(help_text()->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(help_text()->font().pointSize(), common::help_line_points);
        EXPECT_FALSE(help_text()->font().bold());
        EXPECT_EQ(help_text()->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_TRUE(help_text()->text().isEmpty());
        for (QToolBar* bar : {toolbar(), line}) {
            // QColor built from a QRgb ignores the alpha bits, so the bar colour compares as
            // opaque.
            EXPECT_EQ(bar->palette().color(QPalette::Window), QColor(QRgb(common::bar_colour)));
            EXPECT_TRUE(bar->autoFillBackground());
        }
    });
}

TEST_F(toolbar_test, the_help_line_follows_the_pointer_over_the_buttons) {
    run_frame([] {
        const QList<QAction*> actions = button_actions();
        // Save tells the two texts apart: its tip is "Save", its help text "File save". For Help
        // both are the same word.
        for (int i : {2, 7, 8}) {  // "Save", "Paste", "Help"
            QWidget* button = toolbar()->widgetForAction(actions[i]);
            QEnterEvent enter(QPointF(5, 5), button->mapTo(button->window(), QPointF(5, 5)),
                              button->mapToGlobal(QPointF(5, 5)));
            // Sent straight to the button, so the result does not depend on where the real pointer
            // is.
            QApplication::sendEvent(button, &enter);
            EXPECT_EQ(help_text()->text(), QString::fromLatin1(buttons[i].help_text));
            EXPECT_EQ(button->toolTip(), QString::fromLatin1(buttons[i].tool_tip));
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(button, &leave);
            EXPECT_EQ(help_text()->text(), QString()) << "the initial text again";
        }
    });
}

TEST_F(toolbar_test, a_help_line_with_an_initial_text_returns_to_it) {
    // Makes the bars itself instead of calling run_frame, whose help line starts empty. With a
    // text to go back to, restoring it can be told from merely clearing the field.
    h.answer = [](vpi::window w, const vpi::event& e) {
        if (e.kind != vpi::e_create) return vpi::not_handled;
        common::tb_project_toolbar_Create(w);
        vpi::TOOLBAR_CREATE(vpi::tb_bottom, common::bar_colour, w,
                            {vpi::tb_text{common::tag_help_line, vpi::tb_context, common::help_line_width, 0,
                                          vpi::family_arial, common::help_line_points, 0, cp("Готово")}});
        return vpi::handled;
    };
    run_program(h.handler(), [] {
        EXPECT_EQ(help_text()->text(), QString::fromUtf8("Готово"));
        // Index 1 is Open, whose help text "Open file" must replace the initial text until the
        // pointer leaves.
        QWidget* open = toolbar()->widgetForAction(button_actions()[1]);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), open->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(open, &enter);
        EXPECT_EQ(help_text()->text(), QStringLiteral("Open file"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(open, &leave);
        EXPECT_EQ(help_text()->text(), QString::fromUtf8("Готово"));
    });
}

TEST_F(toolbar_test, toolbar_resize_succeeds_on_windows_with_and_without_bars) {
    run_frame([this] {
        vpi::toolbar_resize(main_handle());
        // A document window for which no toolbar is made, against the main window with its two
        // bars. The calls have to return for both, and the main toolbar has to stay visible.
        const vpi::window doc = vpi::edit_Create(vpi::document_window, {0, 0, 100, 100}, "doc", vpi::no_menu,
                                                 main_handle(), {}, vpi::font{}, false, false, "", 1, {});
        vpi::toolbar_resize(doc);
        EXPECT_TRUE(toolbar()->isVisible());
    });
}

}  // namespace
}  // namespace qt_test
