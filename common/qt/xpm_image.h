// A decoder for the XPM images the library draws with: one character per
// pixel, colours given as "c #RRGGBB" or "c None". It makes the same indexed
// image as Qt's XPM reader at a small part of that reader's cost, which
// counts at start-up.
#pragma once

#include <QImage>
#include <optional>
#include <string_view>

namespace vpiqt {

// The image, or nothing when the text is not an XPM of that kind (Qt's
// reader is then the one to ask).
std::optional<QImage> decode_xpm(std::string_view text);

}  // namespace vpiqt
