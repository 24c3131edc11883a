#include "images.h"

#include <QFile>
#include <QImageReader>
#include <QPixmapCache>
#include <QResource>
#include <QString>

#include "xpm_image.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void init_library_resources() { Q_INIT_RESOURCE(resources); }

namespace vpiqt {

namespace {

QByteArray contents(const QString& path) {
    if (const QResource resource(path); resource.isValid()) return resource.uncompressedData();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each image is decoded once; the pixmap cache goes with the application.
QPixmap cached_xpm(const QString& path) {
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap)) return pixmap;
    pixmap = QPixmap::fromImage(read_xpm(path));
    if (!pixmap.isNull()) QPixmapCache::insert(path, pixmap);
    return pixmap;
}

}  // namespace

void register_images() { init_library_resources(); }

// Our own decoder first; Qt's reader for anything it does not take, told the
// format so that it does not probe every image plugin (loading each) first.
QImage read_xpm(const QString& path) {
    const QByteArray text = contents(path);
    if (text.isEmpty()) return {};
    if (std::optional<QImage> image = decode_xpm(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))))
        return *image;
    QImageReader reader(path, QByteArrayLiteral("xpm"));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap bitmap(int id) { return cached_xpm(QStringLiteral(":/images/bitmap_%1.xpm").arg(id)); }

QIcon main_icon() { return QIcon(cached_xpm(QStringLiteral(":/images/icon_%1.xpm").arg(main_icon_id))); }

QCursor drag_cursor() {
    return QCursor(cached_xpm(QStringLiteral(":/images/cursor_%1.xpm").arg(drag_cursor_id)), 5, 4);
}

}  // namespace vpiqt
