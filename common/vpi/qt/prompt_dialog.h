// The modal string prompt of dlg_GetStr.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <optional>

namespace vpiqt {

class prompt_dialog final : public QDialog {
    Q_OBJECT
public:
    prompt_dialog(const QString& title, const QString& prompt, const QString& initial, QWidget* parent = nullptr);

    // Runs the dialog: the text on OK or Enter, nothing on Cancel, Escape or close.
    std::optional<QString> ask();

private:
    QLineEdit* input_;
};

}  // namespace vpiqt
