// The library's images as it hands them out: the faces of the buttons, the
// main window's icon and the drag pointer.
#include <gtest/gtest.h>

#include <QPixmap>
#include <set>

#include "frame/frame.h"
#include "vpi/qt/images.h"

namespace qt_test {
namespace {

// Reads the library's images back as pixels and checks both their look and which ids have a
// bitmap. The fixture registers the images before each test. Two tests walk
// common::toolbar_buttons, where each entry pairs a released with a pressed face id, and the last
// one takes the icon and the drag pointer, which have functions of their own.
class images_test : public ::testing::Test {
protected:
    void SetUp() override { vpiqt::register_images(); }
};

// qRgb gives full opacity, so comparing a pixel with one of these also demands that the pixel is
// opaque.
const QRgb white = qRgb(0xFF, 0xFF, 0xFF), black = qRgb(0, 0, 0), grey = qRgb(0x80, 0x80, 0x80);

TEST_F(images_test, released_faces_are_raised_and_pressed_faces_sunken_with_the_picture_moved_in) {
    // last serves for both axes, so the faces are taken to be square. With a face 24 wide, last is
    // 23 and the loop below takes 2 to 20, which land on 3 to 21 when pressed, clear of the two
    // outer pixels on either side.
    const int last = vpiqt::face_size.width() - 1, middle = vpiqt::face_size.width() / 2;
    for (const common::toolbar_button& f : common::toolbar_buttons) {
        SCOPED_TRACE(f.released);
        const QImage up = vpiqt::bitmap(f.released).toImage(), down = vpiqt::bitmap(f.pressed).toImage();
        // The sizes must stop the test when wrong, as the pixel reads below would run out of
        // range.
        ASSERT_EQ(up.size(), vpiqt::face_size);
        ASSERT_EQ(down.size(), vpiqt::face_size);
        // Light upper and left edges, dark lower and right ones; the other way round when pressed.
        EXPECT_EQ(up.pixel(0, 0), white);
        EXPECT_EQ(up.pixel(0, middle), white);
        EXPECT_EQ(up.pixel(last, last), black);
        EXPECT_EQ(up.pixel(middle, last), black);
        EXPECT_EQ(down.pixel(0, 0), grey);
        EXPECT_EQ(down.pixel(middle, 0), grey);
        EXPECT_EQ(down.pixel(last, last), white);
        EXPECT_EQ(down.pixel(last, middle), white);
        // The same picture, one pixel down and right, away from the edges.
        for (int y = 2; y <= last - 3; ++y)
            for (int x = 2; x <= last - 3; ++x) ASSERT_EQ(down.pixel(x + 1, y + 1), up.pixel(x, y)) << x << "," << y;
        EXPECT_NE(up, down);
    }
}

TEST_F(images_test, only_the_eighteen_face_ids_have_a_bitmap) {
    std::set<int> ids;
    for (const common::toolbar_button& f : common::toolbar_buttons) ids.insert({f.released, f.pressed});
    // The set drops repeats, so an id shared by two faces makes the count fall short.
    ASSERT_EQ(ids.size(), 18u) << "every face its own id";
    for (int id : ids) EXPECT_FALSE(vpiqt::bitmap(id).isNull()) << id;
    // The set is sorted: these are the ids just below the smallest and just above the largest
    // face, and the icon's, which main_icon() serves instead.
    for (int id : {*ids.begin() - 1, *ids.rbegin() + 1, vpiqt::main_icon_id})
        EXPECT_TRUE(vpiqt::bitmap(id).isNull()) << id;
}

TEST_F(images_test, the_icon_is_32_pixels_square_and_the_pointer_black_and_white_with_its_hot_spot) {
    const QIcon icon = vpiqt::main_icon();
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    EXPECT_FALSE(icon.pixmap(QSize(32, 32)).isNull());

    const QCursor pointer = vpiqt::drag_cursor();
    const QImage image = pointer.pixmap().toImage();
    // The loop below reads a fixed 32 by 32 square, so another size must end the test here.
    ASSERT_EQ(image.size(), QSize(32, 32));
    EXPECT_EQ(pointer.hotSpot(), vpiqt::drag_cursor_hot_spot);
    bool black_seen = false, white_seen = false;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 0) continue;
            // Clear pixels are skipped above. The two colours are opaque, so a half transparent
            // pixel fails here too.
            ASSERT_TRUE(c == Qt::black || c == Qt::white) << x << "," << y;
            (c == Qt::black ? black_seen : white_seen) = true;
        }
    // Without both flags a pointer of one colour, or one wholly transparent, would pass.
    EXPECT_TRUE(black_seen && white_seen);
}

}  // namespace
}  // namespace qt_test
