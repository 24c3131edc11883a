#include "vpi/qt/prompt_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include "vpi/vpi.h"

namespace vpiqt {

namespace {

// Caps the field at prompt_max_length characters, as from_qt makes one byte
// of each. QLineEdit's own cap counts UTF-16 units, so a character beyond the
// 16-bit range would count twice and a cut could split it. What goes over is
// dropped from the text just typed or pasted, which ends at the cursor.
class character_cap final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& cursor) const override {
        qsizetype over = characters(text) - vpi::prompt_max_length;
        if (over <= 0) return Acceptable;
        qsizetype start = cursor;
        for (; over > 0 && start > 0; --over) start = character_before(text, start);
        text.remove(start, cursor - start);
        cursor = static_cast<int>(start);
        for (; over > 0; --over) text.truncate(character_before(text, text.size()));  // none left before the cursor
        return Acceptable;
    }

private:
    // A surrogate pair is one character; so is a half without its other one.
    static bool pair_at(const QString& text, qsizetype i) {
        return i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
    }
    static qsizetype characters(const QString& text) {
        qsizetype n = 0;
        for (qsizetype i = 0; i < text.size(); i += pair_at(text, i) ? 2 : 1) ++n;
        return n;
    }
    static qsizetype character_before(const QString& text, qsizetype i) {
        return i >= 2 && pair_at(text, i - 2) ? i - 2 : i - 1;
    }
};

}  // namespace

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
    input_->setValidator(new character_cap(input_));  // caps typing and pasting alike
    input_->setText(initial);
    input_->selectAll();
    input_->setMinimumWidth(360);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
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
