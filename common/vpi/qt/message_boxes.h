// The information and error boxes of dlg_Note and dlg_Error.
#pragma once

#include <QMessageBox>
#include <QPushButton>

namespace vpiqt {

// A message box wraps only where a line may break, so an unbroken run of more
// than long_run characters (a word list, say) gets invisible break points:
// after its commas, and after every long_run characters without one.
inline constexpr qsizetype long_run = 48;
inline constexpr QChar zero_width_space{0x200B};
QString with_break_points(const QString& text);

// Runs a modal information box; an empty caption becomes "Note".
void show_note(const QString& caption, const QString& text, QWidget* parent);
// Runs a modal box captioned "Error" with the stop icon.
void show_error(const QString& text, QWidget* parent);

}  // namespace vpiqt
