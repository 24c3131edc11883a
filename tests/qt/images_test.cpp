// The library's images: our XPM decoder against Qt's own XPM reader, and the
// faces, icon and pointer as the library hands them out.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QTemporaryDir>
#include <string>

#include "images.h"
#include "xpm_image.h"

namespace qt_test {
namespace {

QImage read_by_qt(const QString& path) {
    QImageReader reader(path, "xpm");
    return reader.read();
}

QImage read_by_qt(std::string_view text) {
    QImage image;
    image.loadFromData(QByteArray(text.data(), static_cast<qsizetype>(text.size())), "XPM");
    return image;
}

std::optional<QImage> decode_file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray text = file.readAll();
    return vpiqt::decode_xpm(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

class images_test : public ::testing::Test {
protected:
    void SetUp() override { vpiqt::register_images(); }
};

TEST_F(images_test, every_library_image_decodes_as_qt_reads_it) {
    const QStringList names = QDir(":/images").entryList({"*.xpm"});
    ASSERT_EQ(names.size(), 20);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString path = ":/images/" + name;
        const std::optional<QImage> ours = decode_file(path);
        ASSERT_TRUE(ours.has_value()) << "all of them are of the simple kind";
        const QImage theirs = read_by_qt(path);
        ASSERT_FALSE(theirs.isNull());
        EXPECT_EQ(ours->format(), theirs.format());
        EXPECT_EQ(ours->colorTable(), theirs.colorTable());
        EXPECT_EQ(*ours, theirs);
    }
}

TEST_F(images_test, faces_icon_and_pointer_are_the_files_as_qt_reads_them) {
    for (int id = 10009; id <= 10026; ++id) {
        SCOPED_TRACE(id);
        const QPixmap face = vpiqt::bitmap(id);
        ASSERT_FALSE(face.isNull());
        EXPECT_EQ(face.toImage(), QPixmap(QStringLiteral(":/images/bitmap_%1.xpm").arg(id)).toImage());
        EXPECT_EQ(vpiqt::bitmap(id).cacheKey(), face.cacheKey()) << "decoded once";
    }
    EXPECT_TRUE(vpiqt::bitmap(10008).isNull()) << "no such bitmap";

    const QIcon icon = vpiqt::main_icon();
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).toImage(), QPixmap(":/images/icon_9012.xpm").toImage());

    const QCursor pointer = vpiqt::drag_cursor();
    EXPECT_EQ(pointer.pixmap().toImage(), QPixmap(":/images/cursor_9002.xpm").toImage());
    EXPECT_EQ(pointer.hotSpot(), QPoint(5, 4));
}

// A two-colour image with a transparent colour, comments and a hot spot.
constexpr std::string_view small_xpm = R"(/* XPM */
static const char *const small[] = {
/* width height colours chars-per-pixel hot-spot */
"3 2 2 1 1 0",
/* colours */
"# c #12ab3F",
"  c None",
"# #",
" # "
};
)";

TEST_F(images_test, a_small_image_with_transparency_and_comments_matches_qt) {
    const std::optional<QImage> ours = vpiqt::decode_xpm(small_xpm);
    ASSERT_TRUE(ours.has_value());
    EXPECT_EQ(ours->size(), QSize(3, 2));
    EXPECT_EQ(ours->pixel(0, 0), qRgb(0x12, 0xAB, 0x3F));
    EXPECT_EQ(qAlpha(ours->pixel(1, 0)), 0);
    EXPECT_EQ(ours->pixel(1, 1), qRgb(0x12, 0xAB, 0x3F));
    EXPECT_EQ(*ours, read_by_qt(small_xpm));
}

std::string with_line(std::string_view from, std::string_view to) {
    std::string text(small_xpm);
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// Texts outside the simple kind go to Qt's reader: ours must not guess.
TEST_F(images_test, other_xpm_texts_are_left_to_qts_reader) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"two characters per pixel", with_line("\"3 2 2 1 1 0\"", "\"3 2 2 2\"")},
        {"a colour by name", with_line("\"# c #12ab3F\"", "\"# c red\"")},
        {"a short colour", with_line("\"# c #12ab3F\"", "\"# c #1a3\"")},
        {"a further visual", with_line("\"# c #12ab3F\"", "\"# c #12ab3F m black\"")},
        {"no colour visual", with_line("\"# c #12ab3F\"", "\"# m #12ab3F\"")},
        {"a key given twice", with_line("\"  c None\"", "\"# c None\"")},
        {"a pixel of no colour", with_line("\" # \"", "\" x \"")},
        {"a short row", with_line("\" # \"", "\" #\"")},
        {"a missing row", with_line("\" # \"\n", "")},
        {"a bad number", with_line("\"3 2 2 1 1 0\"", "\"3 two 2 1\"")},
        {"three numbers", with_line("\"3 2 2 1 1 0\"", "\"3 2 2\"")},
        {"no width", with_line("\"3 2 2 1 1 0\"", "\"0 2 2 1\"")},
        {"over 256 colours", with_line("\"3 2 2 1 1 0\"", "\"3 2 257 1\"")},
        {"an escape", with_line("\" # \"", "\"\\\"# \"")},
        {"an unended string", with_line("\" # \"\n};", "\" # \n};")},
        {"no XPM mark", with_line("/* XPM */", "/* image */")},
        {"nothing after the mark", "/* XPM */"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(vpiqt::decode_xpm(c.text).has_value());
    }
}

TEST_F(images_test, read_xpm_hands_other_kinds_to_qts_reader_and_reads_files_too) {
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("named_colour.xpm");
    const std::string text = with_line("\"  c None\"", "\"  c red\"");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.c_str());
    }
    ASSERT_FALSE(vpiqt::decode_xpm(text).has_value());
    const QImage theirs = read_by_qt(path);
    ASSERT_FALSE(theirs.isNull());
    EXPECT_EQ(theirs.pixel(0, 1), qRgb(0xFF, 0, 0));
    EXPECT_EQ(vpiqt::read_xpm(path), theirs);
    EXPECT_EQ(vpiqt::read_xpm(":/images/bitmap_10020.xpm"), read_by_qt(QStringLiteral(":/images/bitmap_10020.xpm")));
    EXPECT_TRUE(vpiqt::read_xpm(dir.filePath("missing.xpm")).isNull());
}

}  // namespace
}  // namespace qt_test
