/*
 * Builds a Qt tool bar from a list of entries: buttons, separators and text fields. Triggering a
 * button's action emits the command signal with the button's tag, and the second part of the
 * button's text is stored as its status tip. The first context field is remembered with its
 * initial text, so that show_context can write help text there and later put the old text back.
 */
#include "vpi/qt/toolbar.h"

#include <QAction>
#include <QLayout>
#include <QToolButton>
#include <type_traits>

#include "vpi/qt/images.h"
#include "vpi/qt/qt_text.h"

namespace vpiqt {

namespace {

// Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so 0xFF8000 gives 255, 128, 0. The
// mask drops higher bits.
QColor colour_of(long rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFF)); }

// The faces draw their own raised or sunken look; the pressed one is swapped
// in while the button is held down (QIcon has no pressed mode).
QIcon button_faces(const vpi::tb_button& b) {
    QIcon faces;
    faces.addPixmap(bitmap(b.released), QIcon::Normal);
    faces.addPixmap(bitmap(b.disabled), QIcon::Disabled);
    return faces;
}

}  // namespace

toolbar::toolbar(vpi::toolbar_style style, long colour, const std::vector<vpi::toolbar_entry>& entries, QWidget* parent)
    : QToolBar(parent), area_(style == vpi::tb_top ? Qt::TopToolBarArea : Qt::BottomToolBarArea) {
    // Must come before the entries are added, because add_text_field builds the label's name from
    // it.
    setObjectName(style == vpi::tb_top ? QStringLiteral("toolbar") : QStringLiteral("help_line"));
    setMovable(false);
    setFloatable(false);
    setIconSize(face_size);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, colour_of(colour));
    grey.setColor(QPalette::Button, colour_of(colour));
    setPalette(grey);
    setAutoFillBackground(true);
    for (const auto& entry : entries) {
        std::visit(
            [this](const auto& e) {
                using E = std::decay_t<decltype(e)>;
                // The lambda is compiled once per entry type, so the choice has to be made at
                // compile time.
                if constexpr (std::is_same_v<E, vpi::tb_button>)
                    add_button(e);
                else if constexpr (std::is_same_v<E, vpi::tb_separator>)
                    addSeparator();
                else
                    add_text_field(e);
            },
            entry);
    }
}

void toolbar::add_button(const vpi::tb_button& b) {
    const QString text = to_qt(b.text);
    // Splits at the first semicolon: "Open;Open a file" gives the tool tip "Open" and the help
    // text "Open a file". Without one the whole text is the tool tip and the help text is empty.
    const qsizetype semicolon = text.indexOf(QLatin1Char(';'));
    const QString tool_tip = semicolon < 0 ? text : text.left(semicolon);
    const QString help_text = semicolon < 0 ? QString() : text.mid(semicolon + 1);

    auto* action = new QAction(button_faces(b), tool_tip, this);
    action->setObjectName(QStringLiteral("command_%1").arg(b.tag));
    action->setToolTip(tool_tip);
    action->setStatusTip(help_text);
    action->setData(b.tag);
    const int tag = b.tag;
    connect(action, &QAction::triggered, this, [this, tag] { emit command(tag); });
    addAction(action);

    // The bar makes the QToolButton in addAction, so this can't come earlier.
    if (auto* button = qobject_cast<QToolButton*>(widgetForAction(action))) {
        const int pressed = b.pressed;
        connect(button, &QToolButton::pressed, button, [button, pressed] { button->setIcon(QIcon(bitmap(pressed))); });
        connect(button, &QToolButton::released, button, [button, action] { button->setIcon(action->icon()); });
    }
}

void toolbar::add_text_field(const vpi::tb_text& t) {
    auto* label = new QLabel(to_qt(t.initial), this);
    label->setObjectName(objectName() + QStringLiteral("_text"));
    label->setFixedWidth(t.width);
    QFont font = t.font_family == vpi::family_arial ? QFont(QStringLiteral("Arial")) : label->font();
    font.setPointSize(t.points);
    label->setFont(font);
    QPalette ink = label->palette();
    ink.setColor(QPalette::WindowText, colour_of(t.colour));
    label->setPalette(ink);
    addWidget(label);
    // Later context fields are shown but keep their initial text, since show_context writes to the
    // first one.
    if (t.style == vpi::tb_context && !context_field_) {
        context_field_ = label;
        context_initial_ = label->text();
    }
}

bool toolbar::show_context(const QString& help_text) {
    if (!context_field_) return false;
    context_field_->setText(help_text.isEmpty() ? context_initial_ : help_text);
    return true;
}

// activate redoes the layout now instead of leaving it to a later event.
void toolbar::relayout() {
    updateGeometry();
    if (layout()) layout()->activate();
}

}  // namespace vpiqt
