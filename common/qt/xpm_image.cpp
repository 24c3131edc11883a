/*
 * Decodes a narrow kind of XPM text into an indexed image. The text is cut into quoted strings,
 * which are read by position as the header, the colour lines and the pixel rows. A step that meets
 * something it does not take returns nothing, and decode_xpm passes that on, so the caller gets a
 * complete image or none. The strings are views into the caller's text, which must stay alive
 * during the call; the image holds its own pixels.
 */
#include "xpm_image.h"

#include <array>
#include <charconv>
#include <vector>

namespace vpiqt {

namespace {

struct xpm_header {
    int width = 0, height = 0, colours = 0;
};

constexpr bool is_space(char c) { return c == ' ' || c == '\t'; }

// The next word of the line, which loses it; empty at the end.
std::string_view next_word(std::string_view& line) {
    while (!line.empty() && is_space(line.front())) line.remove_prefix(1);
    std::size_t n = 0;
    while (n < line.size() && !is_space(line[n])) ++n;
    const std::string_view word = line.substr(0, n);
    line.remove_prefix(n);
    return word;
}

// The whole word must be a number: "12a" fails because parsing ends before the "a", and a value
// too large for int fails as well. A minus sign is accepted, so parse_header has to check the
// range.
std::optional<int> number(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// The quoted strings after the "/* XPM */" line, in their order. Like Qt's
// reader, this takes every quoted string, comments or not; a string holding
// an escape or having no end is declined.
std::optional<std::vector<std::string_view>> quoted_strings(std::string_view text) {
    // Qt's reader reads that first line into 200 bytes.
    const std::size_t first_line_end = text.find('\n');
    // A line break at index 198 is the last one accepted: 198 characters, the break and a closing
    // zero fill the 200 bytes.
    if (!text.starts_with("/* XPM") || first_line_end == std::string_view::npos || first_line_end >= 199)
        return std::nullopt;
    std::vector<std::string_view> strings;
    for (std::size_t i = text.find('"', first_line_end); i != std::string_view::npos; i = text.find('"', i)) {
        const std::size_t end = text.find('"', i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view s = text.substr(i + 1, end - i - 1);
        if (s.find('\\') != std::string_view::npos) return std::nullopt;
        strings.push_back(s);
        // Steps past the closing quote, which the next search would otherwise take for an opening
        // one.
        i = end + 1;
    }
    return strings;
}

// header := width height colours "1" [hot-spot-x hot-spot-y]
std::optional<xpm_header> parse_header(std::string_view line) {
    std::vector<int> values;
    for (std::string_view word = next_word(line); !word.empty(); word = next_word(line)) {
        const std::optional<int> value = number(word);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    if (values.size() != 4 && values.size() != 6) return std::nullopt;
    const xpm_header h{values[0], values[1], values[2]};
    // A pixel is stored as a one-byte index, hence at most 256 colours. The fourth number is the
    // count of characters per pixel; a hot spot is allowed but dropped.
    if (h.width <= 0 || h.height <= 0 || h.colours <= 0 || h.colours > 256 || values[3] != 1) return std::nullopt;
    return h;
}

std::optional<int> hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// colour := "#" six hex digits | "None"
std::optional<QRgb> parse_colour(std::string_view value) {
    if (value == "None" || value == "none") return qRgba(0, 0, 0, 0);
    if (value.size() != 7 || value.front() != '#') return std::nullopt;
    QRgb rgb = 0;
    for (char c : value.substr(1)) {
        const std::optional<int> digit = hex_digit(c);
        if (!digit) return std::nullopt;
        // Each digit moves the earlier ones up four bits, so "#C0C0C0" gives 0xC0C0C0, and the
        // opaque alpha added below makes it 0xFFC0C0C0.
        rgb = rgb << 4 | static_cast<QRgb>(*digit);
    }
    return 0xFF000000u | rgb;
}

// colour line := key "c" colour, where the key is one character and the
// colour visual is the only one given.
std::optional<QRgb> parse_colour_line(std::string_view after_key) {
    if (next_word(after_key) != "c") return std::nullopt;
    const std::string_view value = next_word(after_key);
    // A further word, such as the start of a second visual, declines the line.
    if (!next_word(after_key).empty()) return std::nullopt;
    return parse_colour(value);
}

}  // namespace

// xpm := header colour-line{colours} row{height}, each row one key per pixel
std::optional<QImage> decode_xpm(std::string_view text) {
    const std::optional<std::vector<std::string_view>> lines = quoted_strings(text);
    if (!lines || lines->empty()) return std::nullopt;
    const std::optional<xpm_header> h = parse_header(lines->front());
    if (!h) return std::nullopt;
    const std::size_t colours = static_cast<std::size_t>(h->colours), height = static_cast<std::size_t>(h->height),
                      width = static_cast<std::size_t>(h->width);
    // With the header "2 2 3 1" at least 1 + 3 + 2 = 6 strings are needed and the rows start at
    // index 4. Strings after the last row are ignored.
    if (lines->size() < 1 + colours + height) return std::nullopt;
    const auto rows = lines->begin() + static_cast<std::ptrdiff_t>(1 + colours);
    // The pixel loop reads width characters from a row without a check of its own, so the lengths
    // are settled here.
    for (auto row = rows; row != rows + static_cast<std::ptrdiff_t>(height); ++row)
        if (row->size() != width) return std::nullopt;

    QImage image(h->width, h->height, QImage::Format_Indexed8);
    if (image.isNull()) return std::nullopt;
    image.setColorCount(h->colours);
    // Maps a key byte to its colour index; -1 marks a byte that is no key.
    std::array<int, 256> index_of;
    index_of.fill(-1);
    for (int i = 0; i < h->colours; ++i) {
        const std::string_view line = (*lines)[1 + static_cast<std::size_t>(i)];
        if (line.empty()) return std::nullopt;
        // The cast keeps bytes from 0x80 up from becoming negative subscripts where char is
        // signed. The key is taken before any blanks are skipped, so a space can be a key.
        int& index = index_of[static_cast<unsigned char>(line.front())];
        const std::optional<QRgb> colour = parse_colour_line(line.substr(1));
        // An index already set means the same key was given twice.
        if (!colour || index >= 0) return std::nullopt;
        index = i;
        image.setColor(i, *colour);
    }
    for (int y = 0; y < h->height; ++y) {
        const std::string_view row = rows[y];
        // Fetched anew for each row because QImage pads rows to four bytes: a width of 5 takes 8.
        uchar* pixels = image.scanLine(y);
        for (std::size_t x = 0; x < width; ++x) {
            const int index = index_of[static_cast<unsigned char>(row[x])];
            if (index < 0) return std::nullopt;
            pixels[x] = static_cast<uchar>(index);
        }
    }
    return image;
}

}  // namespace vpiqt
