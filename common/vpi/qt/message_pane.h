// The pane "Messages" at the bottom of the main window that receives the
// screen output, keeping only its last lines.
#pragma once

#include <QDockWidget>
#include <QPlainTextEdit>

namespace vpiqt {

class message_pane final : public QDockWidget {
    Q_OBJECT
public:
    message_pane(int lines, QWidget* parent = nullptr);

    void write(const QString& text);
    void new_line();
    void refit();

private:
    void scroll_to_end();

    QPlainTextEdit* text_;
};

}  // namespace vpiqt
