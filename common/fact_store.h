// The programs' fact store: a few fixed kinds of records, each kept in the
// order it was added. No index and no sorting: a kind is only walked from its
// earliest record to its latest, and only its earliest record is removed.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

namespace common {

template <class Record>
class fact_kind {
public:
    // A resumable place in an enumeration of the kind: the record to visit
    // next. Records are numbered in the order they were added, and removal
    // only ever takes the earliest, so a cursor whose record has gone simply
    // moves on to the earliest record still there, the one that followed it.
    class cursor {
        friend fact_kind;
        std::uint64_t next_ = 0;
    };

    constexpr fact_kind() = default;
    fact_kind(const fact_kind&) = delete;
    fact_kind& operator=(const fact_kind&) = delete;
    ~fact_kind() { remove_all(); }

    // Adds a copy of the record at the end of the kind.
    void append(const Record& r) { emplace(r); }
    void append(Record&& r) { emplace(std::move(r)); }
    template <class... Args>
    void emplace(Args&&... args) {
        if (back_ == capacity_) grow();
        std::construct_at(slot(back_), std::forward<Args>(args)...);
        ++back_;
    }

    // Removes the earliest record and releases its copy at once; false when
    // the kind is empty.
    bool remove_first() {
        if (front_ == back_) return false;
        std::destroy_at(slot(front_));
        if (++front_ == back_) {  // empty: start again at the buffer's front
            first_number_ += back_;
            front_ = back_ = 0;
        }
        return true;
    }

    void remove_all() {
        while (remove_first()) {
        }
    }

    cursor enumerate() const {
        cursor c;
        c.next_ = first_number_ + front_;
        return c;
    }

    // The next record at or after the cursor that fits, moving the cursor
    // past it; nullptr when no further record fits. The same as calling
    // next() until one fits, in one walk.
    template <class Fits>
    const Record* next_fitting(cursor& c, Fits fits) const {
        const std::uint64_t earliest = first_number_ + front_;
        std::size_t index = static_cast<std::size_t>((c.next_ < earliest ? earliest : c.next_) - first_number_);
        for (; index < back_; ++index) {
            const Record* r = slot(index);
            if (fits(*r)) {
                c.next_ = first_number_ + index + 1;
                return r;
            }
        }
        c.next_ = first_number_ + back_;
        return nullptr;
    }

    // The record at the cursor, moving the cursor past it; nullptr when no
    // further record is left.
    const Record* next(cursor& c) const {
        return next_fitting(c, [](const Record&) { return true; });
    }

    std::size_t size() const { return back_ - front_; }
    bool empty() const { return front_ == back_; }

private:
    struct storage {
        alignas(Record) std::byte bytes[sizeof(Record)];
    };

    Record* slot(std::size_t i) const { return std::launder(reinterpret_cast<Record*>(&slots_[i])); }

    // Moves the records to a larger buffer, the earliest at its front.
    void grow() {
        const std::size_t count = size();
        const std::size_t capacity = count < 8 ? 16 : 2 * count;
        std::unique_ptr<storage[]> bigger(new storage[capacity]);
        for (std::size_t i = 0; i < count; ++i) {
            Record* from = slot(front_ + i);
            std::construct_at(std::launder(reinterpret_cast<Record*>(&bigger[i])), std::move(*from));
            std::destroy_at(from);
        }
        slots_ = std::move(bigger);
        capacity_ = capacity;
        first_number_ += front_;
        front_ = 0;
        back_ = count;
    }

    // Slots [front_, back_) hold the records; slot i is record number
    // first_number_ + i. The buffer is kept when the kind empties, so that
    // reloading it allocates nothing.
    std::unique_ptr<storage[]> slots_;
    std::size_t capacity_ = 0;
    std::size_t front_ = 0;
    std::size_t back_ = 0;
    std::uint64_t first_number_ = 0;
};

// One store per program, its kinds declared in a fixed order. Each kind is a
// distinct record type.
template <class... Records>
class fact_store {
public:
    template <class Record>
    fact_kind<Record>& kind() { return std::get<fact_kind<Record>>(kinds_); }
    template <class Record>
    const fact_kind<Record>& kind() const { return std::get<fact_kind<Record>>(kinds_); }

    // Empties every kind, in declaration order.
    void erase() { std::apply([](auto&... k) { (k.remove_all(), ...); }, kinds_); }

    // Number of records of each kind, in declaration order.
    std::vector<std::size_t> counts() const {
        return std::apply([](const auto&... k) { return std::vector<std::size_t>{k.size()...}; }, kinds_);
    }

private:
    std::tuple<fact_kind<Records>...> kinds_;
};

}  // namespace common
