#include "joined_text.h"

#include <gtest/gtest.h>

#include <string>

namespace velmo {
namespace {

// A text that outgrows the inline buffer, in pieces that cross its end and
// after it, keeps every byte in order.
TEST(JoinedText, KeepsEveryPieceInOrderAcrossTheInlineLimit) {
    for (std::size_t piece_length : {1u, 7u, 255u, 256u, 257u, 499u}) {
        joined_text text;
        std::string expected;
        for (int i = 0; expected.size() < 1200; ++i) {
            const std::string piece(piece_length, static_cast<char>('a' + i % 26));
            text += piece;
            text += '|';
            expected += piece;
            expected += '|';
            ASSERT_EQ(text.view(), expected) << "pieces of " << piece_length;
        }
    }
}

TEST(JoinedText, StartsEmpty) { EXPECT_EQ(joined_text().view(), ""); }

}  // namespace
}  // namespace velmo
