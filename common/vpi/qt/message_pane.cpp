#include "vpi/qt/message_pane.h"

#include <QScrollBar>
#include <QTextCursor>

namespace vpiqt {

message_pane::message_pane(int lines, QWidget* parent)
    : QDockWidget(QStringLiteral("Messages"), parent), text_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("messages"));
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    text_->setObjectName(QStringLiteral("messages_text"));
    text_->setReadOnly(true);
    text_->setUndoRedoEnabled(false);
    // Each block is a line, the one being written included: it counts as one
    // of the lines kept. No lines (0) keeps them all.
    text_->setMaximumBlockCount(lines);
    setWidget(text_);
}

void message_pane::write(const QString& text) {
    QTextCursor end(text_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    scroll_to_end();
}

void message_pane::new_line() {
    QTextCursor end(text_->document());
    end.movePosition(QTextCursor::End);
    end.insertBlock();
    scroll_to_end();
}

void message_pane::refit() {
    updateGeometry();
    scroll_to_end();
}

void message_pane::scroll_to_end() {
    QScrollBar* bar = text_->verticalScrollBar();
    bar->setValue(bar->maximum());
}

}  // namespace vpiqt
