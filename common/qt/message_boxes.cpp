/*
 * Shows a modal information or error box. Both public functions choose the icon and caption and
 * leave the rest to run_box, which returns once the box is closed.
 */
#include "message_boxes.h"

namespace vpiqt {

namespace {

void run_box(const char* name, QMessageBox::Icon icon, const QString& caption, const QString& text, QWidget* parent) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.setObjectName(QLatin1String(name));
    box.setTextFormat(Qt::PlainText);  // a "<" in the text is no markup
    // Set by hand so that a Qt translation cannot change the label.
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
