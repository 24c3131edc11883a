// The program's main window: a multiple-document frame with the program's
// menu bar and the library's "&Window" menu.
#pragma once

#include <QMainWindow>
#include <QMdiArea>

#include "vpi/vpi.h"

namespace vpiqt {

class toolbar;

class main_window final : public QMainWindow {
    Q_OBJECT
public:
    main_window(const QString& title, const vpi::menu_resource* menu, QWidget* parent = nullptr);

    QMdiArea* document_area() const { return documents_; }
    void add_bar(toolbar* bar);
    // Closes the window as the library does, asking nobody.
    void close_now();

signals:
    // A command of the menu bar was chosen.
    void menu_command(int tag);
    void resized();
    void closed();

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void create_menu_bar(const vpi::menu_resource* menu);
    void create_window_menu();
    void place_default();

    QMdiArea* documents_;
    bool closed_ = false;
};

// Lines the minimised document windows up in rows along the bottom of the area.
void arrange_icons(QMdiArea* area);

}  // namespace vpiqt
