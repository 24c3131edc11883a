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

    // Adds a copy of the record at the end of the kind.
    void append(const Record& r) { records_.push_back(r); }
    void append(Record&& r) { records_.push_back(std::move(r)); }

    // Removes the earliest record and releases its copy at once; false when
    // the kind is empty.
    bool remove_first() {
        if (records_.empty()) return false;
        records_.erase(records_.begin());
        ++first_number_;
        return true;
    }

    // remove_first() until the kind is empty, in one step.
    void remove_all() {
        first_number_ += records_.size();
        records_.clear();
    }

    cursor enumerate() const {
        cursor c;
        c.next_ = first_number_;
        return c;
    }

    // The next record at or after the cursor that fits, moving the cursor
    // past it; nullptr when no further record fits. The same as calling
    // next() until one fits, in one walk.
    template <class Fits>
    const Record* next_fitting(cursor& c, Fits fits) const {
        std::size_t index = c.next_ < first_number_ ? 0 : static_cast<std::size_t>(c.next_ - first_number_);
        for (; index < records_.size(); ++index) {
            if (fits(records_[index])) {
                c.next_ = first_number_ + index + 1;
                return &records_[index];
            }
        }
        c.next_ = first_number_ + records_.size();
        return nullptr;
    }

    // The record at the cursor, moving the cursor past it; nullptr when no
    // further record is left.
    const Record* next(cursor& c) const {
        return next_fitting(c, [](const Record&) { return true; });
    }

    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }

private:
    // In insertion order. Emptying keeps the vector's capacity, so reloading a
    // kind allocates nothing.
    std::vector<Record> records_;
    std::uint64_t first_number_ = 0;  // the number of records_[0]
};

// One store per program, its kinds declared in a fixed order. Each kind is a
// distinct record type.
template <class... Records>
class fact_store {
public:
    template <class Record>
    fact_kind<Record>& kind() {
        return std::get<fact_kind<Record>>(kinds_);
    }
    template <class Record>
    const fact_kind<Record>& kind() const {
        return std::get<fact_kind<Record>>(kinds_);
    }

    // Empties every kind, in declaration order.
    void erase() {
        std::apply([](auto&... k) { (k.remove_all(), ...); }, kinds_);
    }

    // Number of records of each kind, in declaration order.
    std::vector<std::size_t> counts() const {
        return std::apply([](const auto&... k) { return std::vector<std::size_t>{k.size()...}; }, kinds_);
    }

private:
    std::tuple<fact_kind<Records>...> kinds_;
};

}  // namespace common
