// The modal string prompt and the information and error boxes.
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "tests/qt/test_support.h"
#include "vpi/qt/message_boxes.h"
#include "vpi/qt/qt_text.h"

namespace qt_test {
namespace {

using dialogs_test = backend_test;

// Looks the field up by its object name, so renaming it in the dialog makes this return null.
QLineEdit* prompt_input(QWidget* dialog) { return dialog->findChild<QLineEdit*>("prompt_input"); }

// Asks the button box by role and not by caption, so the captions can be tested separately.
QPushButton* prompt_button(QWidget* dialog, QDialogButtonBox::StandardButton which) {
    return dialog->findChild<QDialogButtonBox*>()->button(which);
}

TEST_F(dialogs_test, the_prompt_shows_title_prompt_and_the_initial_text_selected) {
    // The handler is registered first because dlg_GetStr() does not return until the dialog is
    // closed; the handler works on the dialog in the meantime and must close it.
    when_modal("prompt", [](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Запрос"));
        EXPECT_EQ(d->findChild<QLabel*>("prompt_text")->text(), QString::fromUtf8("Введите фразу:"));
        QLineEdit* input = prompt_input(d);
        EXPECT_EQ(input->text(), QString::fromUtf8("старый текст"));
        // Equal texts mean that the whole field is selected, not just a part of it.
        EXPECT_EQ(input->selectedText(), input->text());
        EXPECT_EQ(prompt_button(d, QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
        EXPECT_EQ(prompt_button(d, QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
        // Typing replaces the selected initial text.
        type_text(input, QString::fromUtf8("Ёлка зелёная"));
        prompt_button(d, QDialogButtonBox::Ok)->click();
    });
    const auto answer = vpi::dlg_GetStr(cp("Запрос"), cp("Введите фразу:"), cp("старый текст"));
    // Without an answer the next line would dereference an empty optional, so the test stops at
    // this point.
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, cp("Ёлка зелёная"));
}

// An empty string and no answer are different results: the first comes from accepting a cleared
// field, the second from cancelling.
TEST_F(dialogs_test, enter_gives_the_text_and_an_empty_text_is_an_answer_too) {
    when_modal("prompt", [](QWidget* d) {
        prompt_input(d)->clear();
        QTest::keyClick(prompt_input(d), Qt::Key_Return);
    });
    const auto answer = vpi::dlg_GetStr("t", "p", "initial");
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, "");
}

// One way to leave the prompt without an answer: its name for failure messages and the action that
// closes the dialog.
struct cancel_case {
    const char* way;
    std::function<void(QWidget*)> act;
};

TEST_F(dialogs_test, cancel_escape_and_the_close_box_give_nothing) {
    const cancel_case cases[] = {
        {"Cancel", [](QWidget* d) { prompt_button(d, QDialogButtonBox::Cancel)->click(); }},
        {"Escape", [](QWidget* d) { QTest::keyClick(prompt_input(d), Qt::Key_Escape); }},
        {"close box", [](QWidget* d) { d->close(); }},
    };
    for (const cancel_case& c : cases) {
        SCOPED_TRACE(c.way);
        when_modal("prompt", [&c](QWidget* d) {
            // Text is typed first, so that nullopt shows both the typed text and the initial "x"
            // being dropped.
            QTest::keyClicks(prompt_input(d), "typed");
            c.act(d);
        });
        EXPECT_EQ(vpi::dlg_GetStr("t", "p", "x"), std::nullopt);
    }
}

TEST_F(dialogs_test, at_most_499_characters_can_be_typed_or_pasted) {
    when_modal("prompt", [](QWidget* d) {
        // Of 510 keystrokes the last 11 must have no effect.
        QTest::keyClicks(prompt_input(d), QString(510, QLatin1Char('a')));
        EXPECT_EQ(prompt_input(d)->text().size(), 499);
        prompt_button(d, QDialogButtonBox::Ok)->click();
    });
    EXPECT_EQ(vpi::dlg_GetStr("t", "p", "")->size(), 499u);

    QApplication::clipboard()->setText(QString(600, QChar(0x0436)));  // "ж"
    when_modal("prompt", [](QWidget* d) {
        prompt_input(d)->clear();
        prompt_input(d)->paste();
        prompt_button(d, QDialogButtonBox::Ok)->click();
    });
    // Each Cyrillic letter is one byte in Windows-1251, 0xE6 for this one, so 499 characters are
    // also 499 bytes; in UTF-8 they would be 998.
    EXPECT_EQ(*vpi::dlg_GetStr("t", "p", ""), std::string(499, '\xE6'));
}

// The positions `at` and `cursor` count UTF-16 units, as QLineEdit does, so an emoji moves the
// cursor by 2.
struct cap_case {
    const char* name;
    QString before;  // in the field, cursor at `at`
    int at;
    QString put;  // typed, or else pasted
    bool typed;
    QString after;  // in the field, cursor at `cursor`
    int cursor;
};

// The cap counts characters, not UTF-16 units, and what goes over comes off
// what was just put in, never off the text already there.
TEST_F(dialogs_test, the_cap_counts_characters_and_cuts_what_was_just_put_in) {
    // One character outside the basic plane, stored as two UTF-16 units, which makes the two ways
    // of counting give different results.
    const QString emoji = QString::fromUtf8("😀");
    const QString middle = QString(vpi::prompt_max_length - 4, QChar(0x0436));  // "ж": room for two more
    // In the first row all but one of the allowed characters are present, so one of the two typed
    // emoji fits. In the last row the field holds 497 characters and the cursor stands at 1; two
    // of three emoji fit, and the cursor ends at 1 + 2 * 2 = 5 with the text after it intact.
    const cap_case cases[] = {
        {"typed at the end", emoji.repeated(vpi::prompt_max_length - 1), 2 * (vpi::prompt_max_length - 1),
         emoji.repeated(2), true, emoji.repeated(vpi::prompt_max_length), 2 * vpi::prompt_max_length},
        {"pasted at the end", "", 0, emoji.repeated(vpi::prompt_max_length + 100), false,
         emoji.repeated(vpi::prompt_max_length), 2 * vpi::prompt_max_length},
        {"pasted in the middle", "[" + middle + "]", 1, emoji.repeated(3), false,
         "[" + emoji.repeated(2) + middle + "]", 5},
    };
    for (const cap_case& c : cases) {
        SCOPED_TRACE(c.name);
        when_modal("prompt", [&c](QWidget* d) {
            QLineEdit* input = prompt_input(d);
            input->setText(c.before);
            // setText() leaves the cursor at the end, so the position has to be set after it.
            input->setCursorPosition(c.at);
            if (c.typed) {
                type_text(input, c.put);
            } else {
                QApplication::clipboard()->setText(c.put);
                input->paste();
            }
            EXPECT_EQ(input->text().toStdString(), c.after.toStdString());
            EXPECT_EQ(input->cursorPosition(), c.cursor);
            prompt_button(d, QDialogButtonBox::Ok)->click();
        });
        // An emoji reaches the logic as one question mark and a Cyrillic letter as one byte, so
        // each full field gives exactly as many bytes as the cap has characters.
        EXPECT_EQ(vpi::dlg_GetStr("t", "p", "")->size(), static_cast<std::size_t>(vpi::prompt_max_length));
    }
}

// The emoji takes two UTF-16 units but must give one question mark, so four characters become four
// bytes.
TEST_F(dialogs_test, characters_outside_windows_1251_reach_the_logic_as_question_marks) {
    when_modal("prompt", [](QWidget* d) {
        type_text(prompt_input(d), QString::fromUtf8("я😀中ё"));
        prompt_button(d, QDialogButtonBox::Ok)->click();
    });
    EXPECT_EQ(vpi::dlg_GetStr("t", "p", ""), cp("я??ё"));
}

// A box to show and what it must look like; caption and text are UTF-8, while the calls inside
// `show` pass Windows-1251.
struct box_case {
    const char* name;
    std::function<void()> show;
    const char* caption;
    const char* text;
    QMessageBox::Icon icon;
};

TEST_F(dialogs_test, note_and_error_boxes_show_caption_text_icon_and_ok) {
    // The second row covers the empty caption, which becomes "Note". The last has markup that must
    // appear literally, as the plain-text format ensures.
    const box_case cases[] = {
        {"note", [] { vpi::dlg_Note(cp("Фраза"), cp("аналоговая микросхема")); }, "Фраза", "аналоговая микросхема",
         QMessageBox::Information},
        {"note", [] { vpi::dlg_Note("", cp("без заголовка")); }, "Note", "без заголовка", QMessageBox::Information},
        {"error", [] { vpi::dlg_Error(cp("Слово «хлеб» не найдено")); }, "Error", "Слово «хлеб» не найдено",
         QMessageBox::Critical},
        {"error", [] { vpi::dlg_Error("<b>not bold</b>"); }, "Error", "<b>not bold</b>", QMessageBox::Critical},
    };
    for (const box_case& c : cases) {
        SCOPED_TRACE(c.text);
        // Catches a box that never appeared, in which case the handler and its checks would not
        // have run. A failed ASSERT inside the lambda leaves the lambda, not the test.
        bool seen = false;
        when_modal(c.name, [&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_EQ(box->windowTitle(), QString::fromUtf8(c.caption));
            EXPECT_EQ(box->text(), QString::fromUtf8(c.text));
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->icon(), c.icon);
            ASSERT_EQ(box->buttons().size(), 1);
            EXPECT_EQ(box->buttons()[0]->text(), QStringLiteral("OK"));
            // Closes the box, which lets c.show() below return.
            box->buttons()[0]->click();
        });
        c.show();
        EXPECT_TRUE(seen);
    }
}

TEST_F(dialogs_test, long_texts_wrap_and_nothing_is_cut) {
    // Three kinds of text: words parted by blanks, a list with commas but no blanks, and 300
    // letters with nowhere to break.
    const QString words = QString::fromUtf8("слово ").repeated(80).trimmed();
    const QString list = QString::fromUtf8("[\"аналоговая\",\"микросхема\",\"регулирует\",\"напряжение\"]").repeated(4);
    const QString unbroken(300, QChar(0x0430));
    for (const QString& text : {words, list, unbroken}) {
        bool seen = false;
        when_modal("note", [&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            // Qt's own object name for the text label inside a QMessageBox.
            auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            ASSERT_NE(label, nullptr);
            seen = true;
            QString shown = box->text();
            // The box text may hold added zero-width spaces; with these removed it must equal the
            // original. remove() changes the string in place, so `shown` is a copy.
            EXPECT_EQ(shown.remove(vpiqt::zero_width_space), text);
            EXPECT_TRUE(label->wordWrap());
            EXPECT_GT(label->height(), 2 * label->fontMetrics().height()) << "wrapped onto several lines";
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "all lines fit";
            EXPECT_LE(label->minimumSizeHint().width(), label->width()) << "no line wider than the label";
            box->buttons()[0]->click();
        });
        vpi::dlg_Note("", vpiqt::from_qt(text));
        EXPECT_TRUE(seen);
    }
}

TEST(break_points, only_long_unbroken_runs_get_them) {
    using vpiqt::with_break_points;
    const QChar zw = vpiqt::zero_width_space;
    EXPECT_EQ(with_break_points(QString::fromUtf8("короткий текст, с запятой")),
              QString::fromUtf8("короткий текст, с запятой"));
    const QString run48(48, QLatin1Char('a'));
    // A run of exactly 48 is not yet long and stays as it is.
    EXPECT_EQ(with_break_points(run48), run48);
    // After each comma of a long run, and after every 48 characters without one.
    EXPECT_EQ(with_break_points(QString(20, 'a') + "," + QString(30, 'b')),
              QString(20, 'a') + "," + zw + QString(30, 'b'));
    // 100 splits into 48, 48 and 4.
    EXPECT_EQ(with_break_points(QString(100, 'a')), QString(48, 'a') + zw + QString(48, 'a') + zw + QString(4, 'a'));
    // A blank and a line feed both end a run, so counting starts again after "x " and the 49
    // letters get one break after the 48th.
    EXPECT_EQ(with_break_points("x " + QString(49, 'a') + "\n" + "y"), "x " + QString(48, 'a') + zw + "a\ny");
    // None at the very end of a run.
    EXPECT_EQ(with_break_points(QString(60, 'a') + ","), QString(48, 'a') + zw + QString(12, 'a') + ",");
}

}  // namespace
}  // namespace qt_test
