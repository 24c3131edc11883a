// The library's images as it hands them out: the faces of the buttons, the
// main window's icon and the drag pointer.
#include <gtest/gtest.h>

#include <QPixmap>

#include "images.h"

namespace qt_test {
namespace {

class images_test : public ::testing::Test {
protected:
    void SetUp() override { vpiqt::register_images(); }
};

struct face_pair {
    int released, pressed;
};

// New, Open, Save, Help, Undo, Redo, Cut, Copy, Paste.
const face_pair faces[] = {{10026, 10025}, {10024, 10023}, {10022, 10021}, {10020, 10019}, {10018, 10017},
                           {10016, 10015}, {10014, 10013}, {10012, 10011}, {10010, 10009}};

const QRgb white = qRgb(0xFF, 0xFF, 0xFF), black = qRgb(0, 0, 0), grey = qRgb(0x80, 0x80, 0x80);

TEST_F(images_test, released_faces_are_raised_and_pressed_faces_sunken_with_the_picture_moved_in) {
    for (const face_pair& f : faces) {
        SCOPED_TRACE(f.released);
        const QImage up = vpiqt::bitmap(f.released).toImage(), down = vpiqt::bitmap(f.pressed).toImage();
        ASSERT_EQ(up.size(), QSize(20, 20));
        ASSERT_EQ(down.size(), QSize(20, 20));
        // Light upper and left edges, dark lower and right ones; the other way round when pressed.
        EXPECT_EQ(up.pixel(0, 0), white);
        EXPECT_EQ(up.pixel(0, 10), white);
        EXPECT_EQ(up.pixel(19, 19), black);
        EXPECT_EQ(up.pixel(10, 19), black);
        EXPECT_EQ(down.pixel(0, 0), grey);
        EXPECT_EQ(down.pixel(10, 0), grey);
        EXPECT_EQ(down.pixel(19, 19), white);
        EXPECT_EQ(down.pixel(19, 10), white);
        // The same picture, one pixel down and right.
        for (int y = 2; y <= 16; ++y)
            for (int x = 2; x <= 16; ++x) ASSERT_EQ(down.pixel(x + 1, y + 1), up.pixel(x, y)) << x << "," << y;
        EXPECT_NE(up, down);
    }
}

TEST_F(images_test, only_the_eighteen_face_ids_have_a_bitmap) {
    for (int id = 10009; id <= 10026; ++id) EXPECT_FALSE(vpiqt::bitmap(id).isNull()) << id;
    for (int id : {10008, 10027, vpiqt::main_icon_id}) EXPECT_TRUE(vpiqt::bitmap(id).isNull()) << id;
}

TEST_F(images_test, the_icon_is_32_pixels_square_and_the_pointer_black_and_white_with_its_hot_spot) {
    const QIcon icon = vpiqt::main_icon();
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    EXPECT_FALSE(icon.pixmap(QSize(32, 32)).isNull());

    const QCursor pointer = vpiqt::drag_cursor();
    const QImage image = pointer.pixmap().toImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    EXPECT_EQ(pointer.hotSpot(), QPoint(5, 4));
    bool black_seen = false, white_seen = false;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 0) continue;
            ASSERT_TRUE(c == Qt::black || c == Qt::white) << x << "," << y;
            (c == Qt::black ? black_seen : white_seen) = true;
        }
    EXPECT_TRUE(black_seen && white_seen);
}

}  // namespace
}  // namespace qt_test
