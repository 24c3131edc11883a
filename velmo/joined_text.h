// A text joined from pieces. It stays in a buffer of its own while it is
// short, so that the messages and the answer of a request are built without
// allocating; a longer text moves to the heap once.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace velmo {

class joined_text {
public:
    joined_text() = default;
    joined_text(const joined_text&) = delete;
    joined_text& operator=(const joined_text&) = delete;

    joined_text& operator+=(std::string_view piece) {
        if (!overflow_.empty() || size_ + piece.size() > inline_.size()) {
            if (overflow_.empty()) overflow_.assign(inline_.data(), size_);
            overflow_ += piece;
        } else {
            std::char_traits<char>::copy(inline_.data() + size_, piece.data(), piece.size());
            size_ += piece.size();
        }
        return *this;
    }
    joined_text& operator+=(char c) { return *this += std::string_view(&c, 1); }

    std::string_view view() const { return overflow_.empty() ? std::string_view(inline_.data(), size_) : overflow_; }

private:
    std::array<char, 256> inline_;
    std::size_t size_ = 0;
    std::string overflow_;  // the whole text, once it outgrows inline_
};

}  // namespace velmo
