// The information and error boxes of dlg_Note and dlg_Error.
#pragma once

#include <QMessageBox>
#include <QPushButton>

namespace vpiqt {

// Runs a modal information box; an empty caption becomes "Note".
void show_note(const QString& caption, const QString& text, QWidget* parent);
// Runs a modal box captioned "Error" with the stop icon.
void show_error(const QString& text, QWidget* parent);

}  // namespace vpiqt
