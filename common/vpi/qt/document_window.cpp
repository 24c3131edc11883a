/*
 * Wraps a text editor in an MDI subwindow and turns its close and resize events into signals. The
 * constructor translates the caller's flag list into window hints and scroll bar settings, and
 * place_client derives the frame from the rectangle wanted for the editor. Both event handlers run
 * the base class first, so a listener is told after Qt has processed the event.
 */
#include "vpi/qt/document_window.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <algorithm>

#include "vpi/qt/images.h"

namespace vpiqt {

namespace {

bool has(const std::vector<int>& flags, int flag) { return std::find(flags.begin(), flags.end(), flag) != flags.end(); }

Qt::WindowFlags frame_flags(const std::vector<int>& flags) {
    // CustomizeWindowHint turns off the default title bar hints, so the frame gets just the parts
    // whose flags are given.
    Qt::WindowFlags f = Qt::SubWindow | Qt::CustomizeWindowHint;
    if (has(flags, vpi::flag_caption)) f |= Qt::WindowTitleHint;
    if (has(flags, vpi::flag_close_box)) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (has(flags, vpi::flag_minimize)) f |= Qt::WindowMinimizeButtonHint;
    if (has(flags, vpi::flag_maximize)) f |= Qt::WindowMaximizeButtonHint;
    return f;
}

}  // namespace

document_window::document_window(const QString& title, const std::vector<int>& flags, QWidget* parent)
    : QMdiSubWindow(parent), editor_(new editor_widget(this)) {
    setObjectName(QStringLiteral("document_window"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(frame_flags(flags));
    setWindowTitle(title);
    setWindowIcon(main_icon());
    setWidget(editor_);
    // A horizontal scroll bar when asked for, long lines then kept whole;
    // never a vertical one.
    const bool hscroll = has(flags, vpi::flag_hscroll);
    editor_->setLineWrapMode(hscroll ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    editor_->setHorizontalScrollBarPolicy(hscroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void document_window::place_client(const QRect& client) {
    const QMargins frame = contentsMargins();
    // With margins of 4 at the left and 24 at the top, a client at (10, 30) puts the frame at (6,
    // 6).
    setGeometry(client.marginsAdded(frame));
}

void document_window::closeEvent(QCloseEvent* e) {
    QMdiSubWindow::closeEvent(e);
    // A close that was refused emits nothing.
    if (e->isAccepted()) emit closed();
}

void document_window::resizeEvent(QResizeEvent* e) {
    QMdiSubWindow::resizeEvent(e);
    emit resized();
}

}  // namespace vpiqt
