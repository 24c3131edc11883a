#include "term_text.h"

namespace tarvik {

void append_term(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    out += '"';
}

std::string term_text(const slist& words) {
    std::size_t size = 2;
    for (const std::string& w : words) size += w.size() + 3;
    std::string out;
    out.reserve(size);
    append_term(out, words);
    return out;
}

std::string term_text(const sentence_tree& tree) {
    // Each word comes with at most a constructor name, quotes, brackets and
    // a comma; the fixed frame of the records adds about a hundred bytes.
    std::string out;
    out.reserve(160);
    append_term(out, tree);
    return out;
}

}  // namespace tarvik
