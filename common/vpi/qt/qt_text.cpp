/*
 * Converts in both directions by way of UTF-8, the form that the cp1251 functions and QString have
 * in common.
 */
#include "vpi/qt/qt_text.h"

#include "text/cp1251.h"

namespace vpiqt {

QString to_qt(std::string_view cp1251_text) {
    const std::string utf8 = cp1251::from_cp1251(cp1251_text);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string from_qt(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return cp1251::to_cp1251(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace vpiqt
