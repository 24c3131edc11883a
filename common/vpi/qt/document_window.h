// A document window inside the main window's frame, holding a text editor.
#pragma once

#include <QMdiSubWindow>
#include <vector>

#include "vpi/qt/editor_widget.h"
#include "vpi/vpi.h"

namespace vpiqt {

class document_window final : public QMdiSubWindow {
    Q_OBJECT
public:
    document_window(const QString& title, const std::vector<int>& flags, QWidget* parent = nullptr);

    editor_widget* editor() const { return editor_; }
    // Puts the editor, the client area, at this rectangle of the document area.
    void place_client(const QRect& client);

signals:
    void resized();
    // The window has closed; it is deleted a little later.
    void closed();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    editor_widget* editor_;
};

}  // namespace vpiqt
