// The enterprise table: four built-in records, copied into the program's fact
// store at the start of every request and read from there by the search.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "fact_store.h"

namespace velmo {

// A postal address, its six texts in the order they are written out.
struct address {
    std::string_view postal_code;
    std::string_view country;
    std::string_view region;
    std::string_view city;
    std::string_view street;
    std::string_view house;
};

// One enterprise of the built-in table; the texts are compiled in.
struct manufacturer_record {
    std::string_view name;
    address addr;
    std::string_view phone;  // the director's telephone
    std::string_view fax;
};

// The built-in table, in table order.
const std::array<manufacturer_record, 4>& manufacturer();

// A dmanufacturer fact. It owns its nine texts, kept in one buffer so that
// adding or copying a fact costs a single allocation; the views it hands out
// point into that buffer and live as long as this object.
class dmanufacturer {
public:
    dmanufacturer() = default;
    explicit dmanufacturer(const manufacturer_record& r);

    std::string_view name() const { return field(0); }
    address addr() const;
    std::string_view phone() const { return field(7); }
    std::string_view fax() const { return field(8); }

private:
    static constexpr std::size_t field_count = 9;
    std::string_view field(std::size_t i) const;

    std::string texts_;
    std::array<std::uint32_t, field_count + 1> starts_{};  // field i is [starts_[i], starts_[i + 1])
};

using enterprise_store = common::fact_store<dmanufacturer>;

// The program's one fact store; empty when the program starts.
enterprise_store& store();

// Appends one fact per built-in record, in table order, after what is there.
void assert_database();
// Removes every dmanufacturer fact, earliest first.
void clear_database();
// Removes every fact of the store, kind by kind.
void erase();

// A reading of dmanufacturer: the facts in the order they were added, each
// handed out as a copy of its own that stays valid after the fact is removed.
// A fact removed while the reading waits is skipped by it.
class dmanufacturer_reading {
public:
    dmanufacturer_reading();
    // Copies the next fact into `copy` (reusing its buffer); false when no
    // further fact is left.
    bool next(dmanufacturer& copy);

private:
    common::fact_kind<dmanufacturer>::cursor cursor_;
};

}  // namespace velmo
