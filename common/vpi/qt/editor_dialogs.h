// The editor's own dialogs: search, replace, and the "not found" box.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>

namespace vpiqt {

// What to find and how. The editor keeps the last one and hands it to the next dialog.
struct search_request {
    QString text;
    bool match_case = false;
};

class search_dialog final : public QDialog {
    Q_OBJECT
public:
    search_dialog(const search_request& last, QWidget* parent = nullptr);
    search_request request() const;

private:
    QLineEdit* text_;
    QCheckBox* match_case_;
};

class replace_dialog final : public QDialog {
    Q_OBJECT
public:
    enum choice { cancelled, replace_next, replace_all };

    replace_dialog(const search_request& last, const QString& last_replacement, QWidget* parent = nullptr);
    // Runs the dialog modally; Escape and Cancel both give cancelled.
    choice ask();
    search_request request() const;
    QString replacement() const;

private:
    QLineEdit* text_;
    QLineEdit* replacement_;
    QCheckBox* match_case_;
    // Set by the two replace buttons, and meaningful only when the dialog was accepted.
    choice choice_ = cancelled;
};

// Blocks until the user dismisses the box.
void show_not_found(const QString& text, QWidget* parent);

}  // namespace vpiqt
