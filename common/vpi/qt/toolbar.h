// A bar of the toolbox: the toolbar along the top or the help line along the
// bottom, built from its list of entries.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QToolBar>
#include <vector>

#include "vpi/vpi.h"

namespace vpiqt {

class toolbar final : public QToolBar {
    Q_OBJECT
public:
    toolbar(vpi::toolbar_style style, long colour, const std::vector<vpi::toolbar_entry>& entries,
            QWidget* parent = nullptr);

    Qt::ToolBarArea area() const { return area_; }
    // Shows a button's help-line text in this bar's context field, or the
    // field's initial text again when the text is empty. False when the bar
    // has no context field.
    bool show_context(const QString& help_text);
    void relayout();

signals:
    // A button was pressed.
    void command(int tag);

private:
    void add_button(const vpi::tb_button& b);
    void add_text_field(const vpi::tb_text& t);

    Qt::ToolBarArea area_;
    QPointer<QLabel> context_field_;
    QString context_initial_;
};

}  // namespace vpiqt
