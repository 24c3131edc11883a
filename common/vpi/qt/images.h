// The library's compiled-in images, named by their resource ids.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QPoint>
#include <QSize>

namespace vpiqt {

inline constexpr int main_icon_id = 9012;
inline constexpr int drag_cursor_id = 9002;
inline constexpr QPoint drag_cursor_hot_spot{5, 4};
// Every button face is this size.
inline constexpr QSize face_size{20, 20};

// Makes the images of the static library reachable; called once by the backend.
void register_images();

QPixmap bitmap(int id);  // a null pixmap when there is no such bitmap
QIcon main_icon();
QCursor drag_cursor();

}  // namespace vpiqt
