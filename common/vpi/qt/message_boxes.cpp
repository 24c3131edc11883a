/*
 * Shows modal message boxes, passing their text through with_break_points first so that long
 * unbroken runs can wrap. Both public functions end in run_box, which returns once the box has
 * been closed.
 */
#include "vpi/qt/message_boxes.h"

namespace vpiqt {

QString with_break_points(const QString& text) {
    QString out;
    // Room for one break per long_run characters; a text with many commas may need more, and the
    // string then grows by itself.
    out.reserve(text.size() + text.size() / long_run);
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i].isSpace()) {
            out += text[i++];
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && !text[end].isSpace()) ++end;
        // A run of 100 characters without commas gets breaks after the 48th and the 96th; one of
        // exactly 48 stays whole. The last character gets no break, as the run ends there anyway.
        const bool long_one = end - i > long_run;
        qsizetype since_break = 0;
        for (; i < end; ++i) {
            out += text[i];
            ++since_break;
            if (!long_one || i + 1 == end) continue;
            // A break after a comma reads best; failing that, every long_run characters.
            if (text[i] == QLatin1Char(',') || since_break == long_run) {
                out += zero_width_space;
                since_break = 0;
            }
        }
    }
    return out;
}

namespace {

void run_box(const char* name, QMessageBox::Icon icon, const QString& caption, const QString& text, QWidget* parent) {
    QMessageBox box(icon, caption, with_break_points(text), QMessageBox::Ok, parent);
    box.setObjectName(QLatin1String(name));
    box.setTextFormat(Qt::PlainText);  // a "<" in the text is no markup
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

}  // namespace

void show_note(const QString& caption, const QString& text, QWidget* parent) {
    run_box("note", QMessageBox::Information, caption.isEmpty() ? QStringLiteral("Note") : caption, text, parent);
}

void show_error(const QString& text, QWidget* parent) {
    run_box("error", QMessageBox::Critical, QStringLiteral("Error"), text, parent);
}

}  // namespace vpiqt
