// A transcript is plain UTF-8 text whatever the program shows: the quoted
// form escapes what would break a line or make the file binary, and leaves
// Cyrillic and the tab as they are.
#include <gtest/gtest.h>

#include <string>

#include "text/cp1251.h"
#include "vpi/scripted/scripted_backend.h"

namespace {

TEST(quoted, escapes_line_breaks_quotes_and_control_bytes_only) {
    struct quoted_case {
        const char* name;
        std::string cp1251_text;
        std::string expected;
    };
    const quoted_case cases[] = {
        {"Cyrillic", std::string("Ёлка и ящик"_cp1251), "\"Ёлка и ящик\""},
        {"backslash and quote", "a\\b\"c", "\"a\\\\b\\\"c\""},
        {"line feed and carriage return", "a\nb\rc", "\"a\\nb\\rc\""},
        {"tab and blank", "a\tb c", "\"a\tb c\""},
        {"control bytes", "\x01\x1B\x1F", "\"\\x01\\x1B\\x1F\""},
        {"zero byte", std::string("a\0b", 3), "\"a\\x00b\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scripted::quoted(c.cp1251_text), c.expected);
    }
}

}  // namespace
