/*
 * Loads the library's pictures from XPM files embedded as Qt resources, with the number forming
 * part of the path.
 */
#include "vpi/qt/images.h"

#include <QString>

// Q_INIT_RESOURCE must be used outside any namespace.
static void init_library_resources() { Q_INIT_RESOURCE(resources); }

namespace vpiqt {

// In a static library the resources must be registered before a picture is loaded.
void register_images() { init_library_resources(); }

QPixmap bitmap(int id) { return QPixmap(QStringLiteral(":/images/bitmap_%1.xpm").arg(id)); }

QIcon main_icon() { return QIcon(QStringLiteral(":/images/icon_%1.xpm").arg(main_icon_id)); }

QCursor drag_cursor() {
    return QCursor(QPixmap(QStringLiteral(":/images/cursor_%1.xpm").arg(drag_cursor_id)), drag_cursor_hot_spot.x(),
                   drag_cursor_hot_spot.y());
}

}  // namespace vpiqt
