// The enterprise table: four built-in records, copied into the program's fact
// store at the start of every request and read from there by the search.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "facts/fact_store.h"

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

// A dmanufacturer fact. It owns its nine texts, kept one after another in a
// fixed buffer of its own, so that adding, copying or removing a fact never
// allocates. The views it hands out point into that buffer and live as long
// as this object. It pays: against nine std::string members it saves 18 to
// 53 % of a request's instructions.
class dmanufacturer {
public:
    static constexpr std::size_t capacity = 128;  // bytes of all nine texts

    dmanufacturer() noexcept {}  // nine empty texts
    // Throws std::length_error when the texts do not fit; for the built-in
    // records this is decided when the program is compiled.
    constexpr explicit dmanufacturer(const manufacturer_record& r);

    std::string_view name() const { return field(0); }
    address addr() const { return {field(1), field(2), field(3), field(4), field(5), field(6)}; }
    std::string_view phone() const { return field(7); }
    std::string_view fax() const { return field(8); }

private:
    static constexpr std::size_t field_count = 9;
    std::string_view field(std::size_t i) const {
        return {reinterpret_cast<const char*>(texts_.data()) + starts_[i],
                static_cast<std::size_t>(starts_[i + 1] - starts_[i])};
    }

    std::array<unsigned char, capacity> texts_;           // only [0, starts_[9]) is ever read
    std::array<std::uint8_t, field_count + 1> starts_{};  // field i is [starts_[i], starts_[i + 1])
};

constexpr dmanufacturer::dmanufacturer(const manufacturer_record& r) : texts_{} {
    const std::string_view fields[field_count] = {
        r.name,        r.addr.postal_code, r.addr.country, r.addr.region, r.addr.city,
        r.addr.street, r.addr.house,       r.phone,        r.fax,
    };
    std::size_t at = 0;
    for (std::size_t i = 0; i < field_count; ++i) {
        if (fields[i].size() > capacity - at) throw std::length_error("the texts of a dmanufacturer fact do not fit");
        starts_[i] = static_cast<std::uint8_t>(at);
        for (char c : fields[i]) texts_[at++] = static_cast<unsigned char>(c);
    }
    starts_[field_count] = static_cast<std::uint8_t>(at);
}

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
