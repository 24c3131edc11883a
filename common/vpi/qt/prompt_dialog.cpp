/*
 * Asks for one line of text in a modal dialog. The constructor builds the label, the input and the
 * buttons, and ask then runs the dialog and turns its result into an optional, so that an empty
 * answer confirmed with OK stays distinct from a cancelled one.
 */
#include "vpi/qt/prompt_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "vpi/vpi.h"

namespace vpiqt {

prompt_dialog::prompt_dialog(const QString& title, const QString& prompt, const QString& initial, QWidget* parent)
    : QDialog(parent), input_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("prompt"));
    setWindowTitle(title);
    setModal(true);

    auto* label = new QLabel(prompt, this);
    label->setObjectName(QStringLiteral("prompt_text"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setBuddy(input_);

    input_->setObjectName(QStringLiteral("prompt_input"));
    // Set before the initial text, so that this too is cut to the limit.
    input_->setMaxLength(vpi::prompt_max_length);  // caps typing and pasting alike
    input_->setText(initial);
    // With everything selected, the first key typed replaces the initial text.
    input_->selectAll();
    input_->setMinimumWidth(360);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    // Enter in the input presses the default button and so accepts the dialog.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(input_);
    layout->addWidget(buttons);
    input_->setFocus();
}

std::optional<QString> prompt_dialog::ask() {
    if (exec() != QDialog::Accepted) return std::nullopt;
    return input_->text();
}

}  // namespace vpiqt
