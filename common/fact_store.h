// The programs' fact store: a few fixed kinds of records, each kept in the
// order it was added. No index and no sorting: a kind is only walked from its
// earliest record to its latest, and only its earliest record is removed.
#pragma once

#include <cstddef>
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

    void append(Record r) { records_.push_back(std::move(r)); }

    // Removes the earliest record and releases its copy; false when empty.
    bool remove_first() {
        if (empty()) return false;
        records_[front_] = Record{};
        if (++front_ == records_.size()) {
            first_number_ += records_.size();
            records_.clear();  // keeps the capacity for the next load
            front_ = 0;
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

    // The record at the cursor, moving the cursor past it; nullptr when no
    // further record is left.
    const Record* next(cursor& c) const {
        const std::uint64_t earliest = first_number_ + front_;
        if (c.next_ < earliest) c.next_ = earliest;
        const std::uint64_t index = c.next_ - first_number_;
        if (index >= records_.size()) return nullptr;
        ++c.next_;
        return &records_[static_cast<std::size_t>(index)];
    }

    std::size_t size() const { return records_.size() - front_; }
    bool empty() const { return size() == 0; }

private:
    std::vector<Record> records_;
    std::size_t front_ = 0;            // records_[0..front_) have been removed
    std::uint64_t first_number_ = 0;   // number of records_[0]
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
