// A dialog built from a dialog resource, with its size and control positions
// in dialog units of the dialog's font.
#pragma once

#include <QDialog>
#include <QFontMetrics>

#include "vpi/vpi.h"

namespace vpiqt {

double average_char_width(const QFontMetrics& metrics);

// Dialog units of a font: x = average character width / 4, y = height / 8.
class dialog_units {
public:
    explicit dialog_units(const QFontMetrics& metrics);
    QRect to_pixels(int x, int y, int width, int height) const;
    QSize to_pixels(int width, int height) const;

private:
    double char_width_;
    int char_height_;
};

// The object name of the control with the id, by which it can be found.
inline QString control_object_name(int id) { return QStringLiteral("control_%1").arg(id); }

class resource_dialog final : public QDialog {
    Q_OBJECT
public:
    // Placed at the resource's position from the parent's client area.
    resource_dialog(const vpi::dialog_resource& resource, QWidget* parent = nullptr);

signals:
    // A push button was pressed (or Enter chose the default one).
    void control_notified(int id);

private:
    void add_control(const vpi::control_resource& c, const dialog_units& units);
};

}  // namespace vpiqt
