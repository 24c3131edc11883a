// The About dialog, built from its dialog resource.
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include "tests/qt/test_support.h"
#include "vpi/qt/resource_dialog.h"

namespace qt_test {
namespace {

// Opens the About dialog in a running program and compares it with the profile and layout it is
// built from, then closes it in several ways. run_about is the common path: it sends the About
// command to the main window, whose handler opens the modal dialog, and a polling callback acts on
// the dialog from inside its event loop. Two recording handlers keep the main window's events
// apart from the dialog's. The last two tests install their own main handler, to vary the dialog's
// handler or to use the frame's opening function.
class resource_dialog_test : public backend_test {
protected:
    // Opens the About dialog from the main window's handler, with a handler
    // that records what reaches it before the frame's own.
    void run_about(std::function<void(QDialog*)> act) {
        main_h.answer = [this](vpi::window w, const vpi::event& e) {
            if (e.kind == vpi::e_menu && e.menu_tag == common::cmd_about) {
                vpi::win_CreateResDialog(w, vpi::modal_dialog, common::about_dialog_id, about_h.handler(), 0);
                // Reached when the modal call returns, so it shows that the dialog was closed and
                // that its opener got control back.
                returned = true;
                return vpi::handled;
            }
            return vpi::not_handled;
        };
        about_h.answer = [](vpi::window w, const vpi::event& e) { return common::dlg_about_dialog_eh(w, e); };
        run_program(main_h.handler(), [&] {
            // Registered before the command is sent, because the send stays inside the dialog's
            // event loop until the dialog closes. The cast gives nullptr if the modal widget is
            // not a QDialog.
            when_modal("resource_dialog", [&](QWidget* w) { act(qobject_cast<QDialog*>(w)); });
            vpi::win_SendEvent(main_handle(), vpi::event::menu(common::cmd_about));
        });
    }
    recording_handler main_h, about_h;
    bool returned = false;
};

// x units: a quarter of the average character width (the mean advance of the
// 52 Latin letters); y units: an eighth of the height.
QRect in_pixels(const QFontMetrics& m, int x, int y, int w, int h) {
    const int letters = m.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Kept as doubles so that fractions survive until the rounding. If the 52 letters measure 364
    // pixels, the average is 7 and xu is 1.75; a height of 16 gives a yu of 2.
    const double xu = letters / 52.0 / 4.0, yu = m.height() / 8.0;
    // Each value is rounded by itself, the width and not the right edge. With xu at 1.75, an x of
    // 10 gives 17.5 and so 18 pixels.
    return {qRound(x * xu), qRound(y * yu), qRound(w * xu), qRound(h * yu)};
}
QRect in_pixels(const QFontMetrics& m, const common::dialog_box& b) {
    return in_pixels(m, b.x, b.y, b.width, b.height);
}

QString text_of(std::string_view cp1251_text) { return QString::fromStdString(utf8(cp1251_text)); }

TEST_F(resource_dialog_test, shows_caption_size_and_controls_from_the_resource) {
    run_about([](QDialog* d) {
        // A failed ASSERT leaves this lambda, not the whole test, so the checks after run_about
        // still run.
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->isModal());
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("О программе"));
        // Measured from the dialog's own font, so the expected pixels follow whatever font the
        // machine supplies.
        const QFontMetrics m = d->fontMetrics();
        const common::program_profile& p = test_profile();
        EXPECT_EQ(d->size(), in_pixels(m, 0, 0, p.about.width, p.about.height).size());

        auto* ok = d->findChild<QPushButton*>(vpiqt::control_object_name(common::about_ok_id));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), QStringLiteral("OK"));
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(ok->geometry(), in_pixels(m, p.about.ok));

        const struct {
            int id;
            QString text;
            QRect box;
        } texts[] = {
            {common::about_description_id, text_of(p.about_description), in_pixels(m, p.about.description)},
            {common::about_version_id, "Version 1.0", in_pixels(m, p.about.version)},
            {common::about_line_3_id, text_of(p.about_line_3), in_pixels(m, p.about.line_3)},
            {common::about_line_4_id, text_of(p.about_line_4), in_pixels(m, p.about.line_4)},
        };
        for (const auto& t : texts) {
            SCOPED_TRACE(t.id);
            auto* label = d->findChild<QLabel*>(vpiqt::control_object_name(t.id));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), t.text);
            EXPECT_EQ(label->geometry(), t.box);
            // Tested as a bit, since the alignment may carry a vertical flag as well.
            EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << "fits on its line";
        }
        // Placed at the frame's position from the parent's client area.
        const QWidget* main = find_widget<QMainWindow>("main_window");
        const QPoint place = in_pixels(m, common::about_x, common::about_y, 0, 0).topLeft();
        // For a top-level window geometry() leaves out the window frame while pos() includes it,
        // so this compares the dialog's outer corner with the corner of the parent's client area.
        EXPECT_EQ(d->pos(), main->geometry().topLeft() + place);
        ok->click();
    });
    EXPECT_TRUE(returned);
}

// One way to close the dialog, and whether it sends the dialog's handler an e_control event on the
// way.
struct way_out {
    const char* name;
    std::function<void(QDialog*)> act;
    bool reaches_handler;
};

TEST_F(resource_dialog_test, ok_and_enter_reach_the_handler_the_close_box_does_not) {
    const way_out ways[] = {
        {"OK", [](QDialog* d) { d->findChild<QPushButton*>(vpiqt::control_object_name(common::about_ok_id))->click(); },
         true},
        {"Enter", [](QDialog* d) { QTest::keyClick(d, Qt::Key_Return); }, true},
        {"close box", [](QDialog* d) { d->close(); }, false},
    };
    for (const way_out& way : ways) {
        SCOPED_TRACE(way.name);
        // All ways run in one test on the same fixture, so what the previous round recorded has to
        // be cleared or it would be counted again.
        about_h.events.clear();
        returned = false;
        run_about(way.act);
        EXPECT_TRUE(returned) << "win_CreateResDialog returns once the dialog is closed";
        EXPECT_EQ(find_widget<QDialog>("resource_dialog"), nullptr);
        int controls = 0;
        for (const auto& r : about_h.events)
            if (r.event.kind == vpi::e_control) {
                ++controls;
                EXPECT_EQ(r.event.control_id, common::about_ok_id);
            }
        // Other kinds of event may arrive and are not counted. OK and Enter must give exactly one
        // control event, the close box none.
        EXPECT_EQ(controls, way.reaches_handler ? 1 : 0);
    }
}

// OK left unhandled gets the library's default, which closes the dialog; a
// handler that takes OK and does not close the dialog keeps it open.
TEST_F(resource_dialog_test, an_unhandled_ok_closes_the_dialog_a_handled_one_leaves_it_to_the_handler) {
    for (const bool handler_takes_ok : {false, true}) {
        SCOPED_TRACE(handler_takes_ok ? "handled" : "unhandled");
        about_h.events.clear();
        // In the unhandled round this returns false for every event and leaves OK to the default.
        // In the handled round it returns true for e_control alone and does nothing else, so
        // nothing closes the dialog.
        about_h.answer = [=](vpi::window, const vpi::event& e) { return e.kind == vpi::e_control && handler_takes_ok; };
        main_h.answer = [this](vpi::window w, const vpi::event& e) {
            if (e.kind == vpi::e_menu && e.menu_tag == common::cmd_about)
                vpi::win_CreateResDialog(w, vpi::modal_dialog, common::about_dialog_id, about_h.handler(), 0);
            return vpi::handled;
        };
        bool open_after_ok = false;
        run_program(main_h.handler(), [&] {
            when_modal("resource_dialog", [&](QWidget* w) {
                w->findChild<QPushButton*>(vpiqt::control_object_name(common::about_ok_id))->click();
                // Read before the close below, which is what ends the handled round; there the
                // dialog would otherwise stay open and the send would not return.
                open_after_ok = w->isVisible();
                w->close();
            });
            vpi::win_SendEvent(main_handle(), vpi::event::menu(common::cmd_about));
        });
        // One in both rounds: the click is delivered once and the later close() adds no control
        // event.
        EXPECT_EQ(about_h.count(vpi::e_control), 1);
        EXPECT_EQ(open_after_ok, handler_takes_ok);
    }
}

TEST_F(resource_dialog_test, the_frame_opens_it_with_dlg_about_dialog_create) {
    bool seen = false;
    main_h.answer = [](vpi::window w, const vpi::event& e) {
        if (e.kind != vpi::e_menu) return vpi::not_handled;
        common::dlg_about_dialog_Create(w);
        return vpi::handled;
    };
    run_program(main_h.handler(), [&] {
        when_modal("resource_dialog", [&](QWidget* w) {
            // The dialog gets its handler from the frame here, so about_h records nothing and this
            // flag is the proof that the dialog appeared.
            seen = true;
            // Key_Enter is the keypad's key; the test of the ways out presses Key_Return, the main
            // one.
            QTest::keyClick(w, Qt::Key_Enter);
        });
        vpi::win_SendEvent(main_handle(), vpi::event::menu(common::cmd_about));
        // Checked inside the steps, so it is the key press that closed the dialog and not the end
        // of the program.
        EXPECT_EQ(find_widget<QDialog>("resource_dialog"), nullptr);
    });
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace qt_test
