/*
 * Builds a fixed-size modal dialog from a resource whose positions and sizes are in dialog units.
 * The constructor measures the dialog's own font, and dialog_units turns every rectangle into
 * pixels with it, so the layout grows with the font. A pressed button does not close the dialog by
 * itself: it emits control_notified with its id, and the receiver decides.
 */
#include "vpi/qt/resource_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "vpi/qt/qt_text.h"

namespace vpiqt {

// The average character width as dialog units have always measured it: the
// mean advance of the 52 Latin letters. A font's own average (its OS/2 table)
// runs narrower and lets Cyrillic texts overflow their boxes.
double average_char_width(const QFontMetrics& metrics) {
    return metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;
}

dialog_units::dialog_units(const QFontMetrics& metrics)
    : char_width_(average_char_width(metrics)), char_height_(metrics.height()) {}

QRect dialog_units::to_pixels(int x, int y, int width, int height) const {
    // A unit is a quarter of the character width across and an eighth of the character height
    // down. With characters 7 wide and 16 high, 40 by 14 units become 70 by 28 pixels.
    return {qRound(x * char_width_ / 4.0), qRound(y * char_height_ / 8.0), qRound(width * char_width_ / 4.0),
            qRound(height * char_height_ / 8.0)};
}

QSize dialog_units::to_pixels(int width, int height) const { return to_pixels(0, 0, width, height).size(); }

resource_dialog::resource_dialog(const vpi::dialog_resource& resource, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("resource_dialog"));
    setWindowTitle(to_qt(resource.caption));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    const dialog_units units(fontMetrics());
    setFixedSize(units.to_pixels(resource.width, resource.height));
    // Qt's tab order follows the order of creation, so it is the order of the controls in the
    // resource.
    for (const vpi::control_resource& c : resource.controls) add_control(c, units);
    // The resource's position counts from the parent's top left corner; without a parent the
    // placing is left to Qt.
    if (parent) move(parent->geometry().topLeft() + units.to_pixels(resource.x, resource.y, 0, 0).topLeft());
}

void resource_dialog::add_control(const vpi::control_resource& c, const dialog_units& units) {
    QWidget* control = nullptr;
    switch (c.kind) {
    case vpi::control_kind::default_push_button: {
        auto* button = new QPushButton(to_qt(c.text), this);
        button->setDefault(true);
        const int id = c.id;
        connect(button, &QPushButton::clicked, this, [this, id] { emit control_notified(id); });
        control = button;
        break;
    }
    case vpi::control_kind::centred_text: {
        auto* label = new QLabel(to_qt(c.text), this);
        // Plain text keeps a "<" in the resource from being read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        control = label;
        break;
    }
    }
    control->setObjectName(control_object_name(c.id));
    control->setGeometry(units.to_pixels(c.x, c.y, c.width, c.height));
}

}  // namespace vpiqt
