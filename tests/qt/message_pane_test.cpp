// The message pane that receives the screen output.
#include <QDockWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include "tests/qt/test_support.h"

namespace qt_test {
namespace {

// Writes with vpi::write and vpi::nl and reads the result back from the pane's text widget.
// with_pane starts a program, creates the pane with the given number of lines and then runs the
// test's steps, so they work on a live window. The handle stays in the fixture for the test that
// creates the pane a second time. The limits count the line still being written, even when it is
// empty.
class message_pane_test : public backend_test {
protected:
    // The pane is created inside the running program, as it docks in the main window, and before
    // the lookup, which would find no text widget earlier.
    void with_pane(int lines, std::function<void(QPlainTextEdit*)> steps) {
        run_program({}, [&] {
            pane = vpi::MSG_CREATE(lines);
            steps(find_widget<QPlainTextEdit>("messages_text"));
        });
    }
    vpi::window pane = vpi::window::none;
};

TEST_F(message_pane_test, is_a_read_only_pane_titled_messages_at_the_bottom) {
    with_pane(common::message_pane_lines, [](QPlainTextEdit* text) {
        auto* dock = find_widget<QDockWidget>("messages");
        ASSERT_NE(dock, nullptr);
        EXPECT_EQ(dock->windowTitle(), "Messages");
        EXPECT_EQ(find_widget<QMainWindow>("main_window")->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
        EXPECT_TRUE(dock->isVisible());
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_TRUE(text->toPlainText().isEmpty());
    });
}

TEST_F(message_pane_test, text_and_line_breaks_are_appended_in_cyrillic) {
    with_pane(common::message_pane_lines, [](QPlainTextEdit* text) {
        // Three writes without a break have to join into one line; only nl starts the next.
        vpi::write(cp("Фраза "));
        vpi::write(cp("отвергнута: "));
        vpi::write(cp("«кот»"));
        vpi::nl();
        vpi::write("next");
        EXPECT_EQ(text->toPlainText(), QString::fromUtf8("Фраза отвергнута: «кот»\nnext"));
    });
}

TEST_F(message_pane_test, keeps_the_frames_number_of_lines_the_line_being_written_counted) {
    with_pane(common::message_pane_lines, [](QPlainTextEdit* text) {
        const int kept = common::message_pane_lines, written = kept + 50;
        const int first = written - (kept - 1) + 1;  // the oldest of the kept - 1 whole lines
        const auto line = [](int n) { return "line " + QString::number(n); };
        for (int i = 1; i <= written; ++i) {
            vpi::write("line " + std::to_string(i));
            vpi::nl();
        }
        QStringList lines = text->toPlainText().split('\n');
        ASSERT_EQ(lines.size(), kept) << "kept - 1 whole lines and the one being written";
        EXPECT_EQ(lines.takeLast(), "") << "the line being written, empty";
        EXPECT_EQ(lines.front(), line(first));
        EXPECT_EQ(lines.back(), line(written));
        vpi::write("partial");
        EXPECT_EQ(text->toPlainText().split('\n').last(), "partial");
        EXPECT_EQ(text->toPlainText().split('\n').first(), line(first)) << "a partial line drops nothing";
        vpi::nl();
        // Ending the partial line opens a new empty one, which pushes the oldest line out.
        EXPECT_EQ(text->toPlainText().split('\n').first(), line(first + 1));
        EXPECT_EQ(text->toPlainText().split('\n').size(), kept);
    });
}

TEST_F(message_pane_test, a_multi_line_write_counts_each_line) {
    with_pane(3, [](QPlainTextEdit* text) {
        // Five lines into a pane of three lose a and b. The nl below adds an empty fourth, so c
        // goes too, and the final break in the text stands for that empty line.
        vpi::write("a\nb\nc\nd\ne");
        EXPECT_EQ(text->toPlainText(), "c\nd\ne");
        vpi::nl();
        EXPECT_EQ(text->toPlainText(), "d\ne\n");
    });
}

TEST_F(message_pane_test, msg_resize_refits_and_the_pane_is_made_once) {
    with_pane(common::message_pane_lines, [this](QPlainTextEdit* text) {
        // The text has to be taller than the pane: without a scroll range, value and maximum would
        // both be 0 and the check below would prove nothing.
        for (int i = 0; i < 60; ++i) {
            vpi::write("x");
            vpi::nl();
        }
        vpi::msg_Resize(main_handle());
        EXPECT_EQ(text->verticalScrollBar()->value(), text->verticalScrollBar()->maximum()) << "the end in view";
        // A second call has to give the first pane's handle and add no dock.
        EXPECT_EQ(vpi::MSG_CREATE(common::message_pane_lines), pane);
        EXPECT_EQ(find_widget<QMainWindow>("main_window")->findChildren<QDockWidget*>().size(), 1);
    });
}

}  // namespace
}  // namespace qt_test
