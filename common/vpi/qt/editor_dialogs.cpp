/*
 * Builds and runs the editor's modal boxes for searching and replacing, and the notice that a text
 * was not found. The dialogs start from the last request the caller hands in and do no searching
 * themselves. The answers are read back through request() and replacement() once the dialog has
 * closed, so the dialog object must outlive its exec(). An empty search text is accepted like any
 * other, which leaves that check to the caller.
 */
#include "vpi/qt/editor_dialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace vpiqt {

namespace {

// The old text starts out selected, so typing replaces it while Enter keeps it.
QLineEdit* text_field(const char* name, const QString& text, QWidget* parent) {
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(QLatin1String(name));
    field->selectAll();
    field->setMinimumWidth(280);
    return field;
}

QCheckBox* match_case_box(bool checked, QWidget* parent) {
    auto* box = new QCheckBox(QStringLiteral("Match &case"), parent);
    box->setObjectName(QStringLiteral("match_case"));
    box->setChecked(checked);
    return box;
}

}  // namespace

search_dialog::search_dialog(const search_request& last, QWidget* parent)
    : QDialog(parent),
      text_(text_field("search_text", last.text, this)),
      match_case_(match_case_box(last.match_case, this)) {
    setObjectName(QStringLiteral("search_dialog"));
    setWindowTitle(QStringLiteral("Search"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Find"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("&Find:"), text_);
    form->addRow(match_case_);
    form->addRow(buttons);
}

search_request search_dialog::request() const { return {text_->text(), match_case_->isChecked()}; }

replace_dialog::replace_dialog(const search_request& last, const QString& last_replacement, QWidget* parent)
    : QDialog(parent),
      text_(text_field("search_text", last.text, this)),
      replacement_(text_field("replace_text", last_replacement, this)),
      match_case_(match_case_box(last.match_case, this)) {
    setObjectName(QStringLiteral("replace_dialog"));
    setWindowTitle(QStringLiteral("Replace"));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* next = buttons->addButton(QStringLiteral("&Replace"), QDialogButtonBox::AcceptRole);
    next->setObjectName(QStringLiteral("replace_next"));
    // Enter in a field replaces one match; replacing them all takes a deliberate click.
    next->setDefault(true);
    QPushButton* all = buttons->addButton(QStringLiteral("Replace &All"), QDialogButtonBox::AcceptRole);
    all->setObjectName(QStringLiteral("replace_all"));
    buttons->addButton(QDialogButtonBox::Cancel);
    // Both buttons have the accept role, so the button box's accepted signal could not tell them
    // apart. Each click therefore records its own choice before it closes the dialog.
    connect(next, &QPushButton::clicked, this, [this] {
        choice_ = replace_next;
        accept();
    });
    connect(all, &QPushButton::clicked, this, [this] {
        choice_ = replace_all;
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("&Find:"), text_);
    form->addRow(QStringLiteral("Replace &with:"), replacement_);
    form->addRow(match_case_);
    form->addRow(buttons);
}

// Resetting choice_ first keeps an earlier run's answer from leaking into this one. Cancel, Escape
// and closing the window end in a result other than Accepted and so give cancelled.
replace_dialog::choice replace_dialog::ask() {
    choice_ = cancelled;
    return exec() == QDialog::Accepted ? choice_ : cancelled;
}

search_request replace_dialog::request() const { return {text_->text(), match_case_->isChecked()}; }
QString replace_dialog::replacement() const { return replacement_->text(); }

void show_not_found(const QString& text, QWidget* parent) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Search"), QStringLiteral("Cannot find \"%1\"").arg(text),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("not_found"));
    // The message quotes what the user typed; without this, a text such as "<b>x</b>" could be
    // taken for markup and shown without its tags.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace vpiqt
