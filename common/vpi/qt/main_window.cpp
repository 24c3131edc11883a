/*
 * Sets up the main frame around a QMdiArea and turns what happens in it into signals for the
 * library. A menu bar entry becomes menu_command with its tag, and closing, by the user or through
 * close_now(), becomes a single closed signal. Status tips are handed to the toolbars.
 */
#include "vpi/qt/main_window.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusTipEvent>

#include "vpi/qt/images.h"
#include "vpi/qt/qt_text.h"
#include "vpi/qt/toolbar.h"

namespace vpiqt {

main_window::main_window(const QString& title, const vpi::menu_resource* menu, QWidget* parent)
    : QMainWindow(parent), documents_(new QMdiArea(this)) {
    setObjectName(QStringLiteral("main_window"));
    setWindowTitle(title);
    setWindowIcon(main_icon());
    documents_->setObjectName(QStringLiteral("mdi_area"));
    setCentralWidget(documents_);
    // The program's entries go in first, so "&Window" comes after them. With a null menu it is the
    // only one.
    create_menu_bar(menu);
    create_window_menu();
    place_default();
}

void main_window::create_menu_bar(const vpi::menu_resource* menu) {
    if (!menu) return;
    for (const vpi::menu_item& item : menu->items) {
        QAction* action = menuBar()->addAction(to_qt(item.text));
        action->setObjectName(QStringLiteral("command_%1").arg(item.tag));
        action->setData(item.tag);
        // The tag is copied into the handler, which outlives the loop and must not depend on the
        // caller's menu items.
        const int tag = item.tag;
        connect(action, &QAction::triggered, this, [this, tag] { emit menu_command(tag); });
    }
}

void main_window::create_window_menu() {
    QMenu* windows = menuBar()->addMenu(QStringLiteral("&Window"));
    windows->setObjectName(QStringLiteral("window_menu"));
    windows->addAction(QStringLiteral("&Tile"), documents_, &QMdiArea::tileSubWindows);
    windows->addAction(QStringLiteral("&Cascade"), documents_, &QMdiArea::cascadeSubWindows);
    windows->addAction(QStringLiteral("&Arrange Icons"), this, [this] { arrange_icons(documents_); });
}

void main_window::place_default() {
    const QScreen* screen = this->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Multiplying before dividing keeps the integer result exact to the pixel: 1920 by 1080 gives
    // 1440 by 810.
    resize(available.width() * 3 / 4, available.height() * 3 / 4);
}

void main_window::add_bar(toolbar* bar) { addToolBar(bar->area(), bar); }

void main_window::close_now() {
    // The flag is set before the signal goes out, so a handler that closes the window again does
    // not cause a second closed signal. The window is only hidden here, not deleted.
    if (closed_) return;
    closed_ = true;
    hide();
    emit closed();
}

bool main_window::event(QEvent* e) {
    // Status tips of the buttons and menus go to the help line, not to a status bar.
    if (e->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(e)->tip();
        for (toolbar* bar : findChildren<toolbar*>(Qt::FindDirectChildrenOnly)) bar->show_context(tip);
        return true;
    }
    return QMainWindow::event(e);
}

void main_window::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    emit resized();
}

void main_window::closeEvent(QCloseEvent* e) {
    e->accept();
    close_now();
}

// Fills rows from the left, starting at the bottom edge. In an area 500 wide and 400 high, three
// icons of 200 by 30 land at (0, 370), (200, 370) and, as 400 + 200 exceeds 500, at (0, 340).
// Creation order keeps the places independent of which window was active last.
void arrange_icons(QMdiArea* area) {
    const int area_width = area->viewport()->width();
    int x = 0;
    int bottom = area->viewport()->height();
    int row_height = 0;
    for (QMdiSubWindow* w : area->subWindowList(QMdiArea::CreationOrder)) {
        if (!w->isMinimized()) continue;
        const QSize size = w->size();
        // The test x > 0 lets an icon wider than the area stay in a row of its own instead of
        // starting another one.
        if (x > 0 && x + size.width() > area_width) {  // next row, above this one
            bottom -= row_height;
            x = 0;
            row_height = 0;
        }
        w->move(x, bottom - size.height());
        x += size.width();
        row_height = std::max(row_height, size.height());
    }
}

}  // namespace vpiqt
