// The storage of a character list: bytes in order, kept inside the object up
// to a few hundred of them (the words and term texts of one typed line) and on
// the heap beyond that, so that taking a text apart and joining it again
// usually allocates nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <memory>

namespace common {

class byte_list {
public:
    using value_type = unsigned char;
    using iterator = unsigned char*;
    using const_iterator = const unsigned char*;
    using size_type = std::size_t;
    static constexpr std::size_t inline_capacity = 240;

    byte_list() = default;
    explicit byte_list(std::size_t count) { resize_for(count); size_ = count; }
    byte_list(std::initializer_list<unsigned char> bytes) : byte_list(bytes.begin(), bytes.end()) {}
    template <class It>
    byte_list(It first, It last) {
        for (; first != last; ++first) push_back(static_cast<unsigned char>(*first));
    }
    byte_list(const byte_list& other) { assign(other.data(), other.size()); }
    byte_list(byte_list&& other) noexcept { take(other); }
    byte_list& operator=(const byte_list& other) {
        if (this != &other) {
            size_ = 0;
            assign(other.data(), other.size());
        }
        return *this;
    }
    byte_list& operator=(byte_list&& other) noexcept {
        if (this != &other) {
            heap_.reset();
            data_ = inline_;
            capacity_ = inline_capacity;
            take(other);
        }
        return *this;
    }
    ~byte_list() = default;

    unsigned char* data() { return data_; }
    const unsigned char* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    iterator begin() { return data_; }
    iterator end() { return data_ + size_; }
    const_iterator begin() const { return data_; }
    const_iterator end() const { return data_ + size_; }
    unsigned char& operator[](std::size_t i) { return data_[i]; }
    unsigned char operator[](std::size_t i) const { return data_[i]; }
    unsigned char front() const { return data_[0]; }
    unsigned char back() const { return data_[size_ - 1]; }

    void push_back(unsigned char b) {
        if (size_ == capacity_) resize_for(size_ + 1);
        data_[size_++] = b;
    }
    // Drops the first element.
    void pop_front() {
        std::memmove(data_, data_ + 1, size_ - 1);
        --size_;
    }

    friend bool operator==(const byte_list& a, const byte_list& b) {
        return a.size_ == b.size_ && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    void resize_for(std::size_t count) {
        if (count <= capacity_) return;
        const std::size_t capacity = std::max(count, 2 * capacity_);
        std::unique_ptr<unsigned char[]> bigger(new unsigned char[capacity]);
        if (size_ != 0) std::memcpy(bigger.get(), data_, size_);
        heap_ = std::move(bigger);
        data_ = heap_.get();
        capacity_ = capacity;
    }
    void assign(const unsigned char* bytes, std::size_t count) {
        resize_for(count);
        if (count != 0) std::memcpy(data_, bytes, count);
        size_ = count;
    }
    // Moves the other list's bytes here: its heap block, or a copy of its
    // inline bytes; the other list is left empty.
    void take(byte_list& other) {
        if (other.heap_) {
            heap_ = std::move(other.heap_);
            data_ = heap_.get();
            capacity_ = other.capacity_;
            size_ = other.size_;
        } else {
            assign(other.data_, other.size_);
        }
        other.data_ = other.inline_;
        other.capacity_ = inline_capacity;
        other.size_ = 0;
    }

    std::size_t size_ = 0;
    std::size_t capacity_ = inline_capacity;
    std::unique_ptr<unsigned char[]> heap_;
    unsigned char* data_ = inline_;
    unsigned char inline_[inline_capacity];
};

}  // namespace common
