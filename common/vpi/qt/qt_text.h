// The one place where texts cross between the logic's Windows-1251 bytes and
// Qt's Unicode strings.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace vpiqt {

QString to_qt(std::string_view cp1251_text);
// A character that Windows-1251 cannot hold becomes "?".
std::string from_qt(const QString& text);

}  // namespace vpiqt
