/*
 * Checks the store of enterprise facts from loading through reading to emptying. assert_database
 * fills it, a dmanufacturer_reading hands out one fact at a time into a caller's dmanufacturer,
 * and clear_database or erase empties it. The store is reached through the free function store()
 * and keeps its facts from one test to the next, so the tests that load it run on a fixture that
 * empties it on both sides. The expected texts are spelled out again here, independent of the
 * table, and are compared as cp1251 bytes. Two tests leave the store alone and look at the table's
 * records and at the size limit of a single fact.
 */
#include "velmo/enterprise_table.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "text/cp1251.h"

namespace velmo {
namespace {

// The fields are all views, so the compiler cannot tell them apart: moving one here without moving
// its text in every row below still compiles and compares the wrong values.
struct expected_record {
    std::string_view name, postal_code, country, region, city, street, house, phone, fax;
};

// The order is the load order, and tests pick rows by index. Row 1 has to keep longer texts than
// row 2, since the test that reuses a copy depends on that difference.
const expected_record table_rows[] = {
    {"НПО Планета"_cp1251, "173004", "Россия"_cp1251, "Новгородская область"_cp1251, "Великий Новгород"_cp1251,
     "ул.Федоровский Ручей"_cp1251, "2/13", "(81622) 31736", "(81622) 33286"},
    {"ФГУП ПО Квант"_cp1251, "173000", "Россия"_cp1251, "Новгородская область"_cp1251, "Великий Новгород"_cp1251,
     "ул.Большая Санкт-Петербургская"_cp1251, "73/1", "(81622) 27117", "(81622) 24333"},
    {"ОАО Завод Старорусприбор"_cp1251, "175200", "Россия"_cp1251, "Новгородская область"_cp1251, "Старая Русса"_cp1251,
     "ул.Минеральная"_cp1251, "24", "(81652) 27460", "(81652) 35682"},
    {"ЗАО Новтрак"_cp1251, "173008", "Россия"_cp1251, "Новгородская область"_cp1251, "Великий Новгород"_cp1251,
     "ул.Магистральная"_cp1251, "15", "(8162) 640951", "(8162) 643049"},
};

// EXPECT rather than ASSERT, so one wrong field does not hide the others.
void expect_record(const dmanufacturer& m, const expected_record& e) {
    EXPECT_EQ(m.name(), e.name);
    const address a = m.addr();
    EXPECT_EQ(a.postal_code, e.postal_code);
    EXPECT_EQ(a.country, e.country);
    EXPECT_EQ(a.region, e.region);
    EXPECT_EQ(a.city, e.city);
    EXPECT_EQ(a.street, e.street);
    EXPECT_EQ(a.house, e.house);
    EXPECT_EQ(m.phone(), e.phone);
    EXPECT_EQ(m.fax(), e.fax);
}

// Begins a new reading on each call and follows it until next fails. The names are copied into
// strings because the next fact overwrites `copy`.
std::vector<std::string> names_read() {
    std::vector<std::string> names;
    dmanufacturer copy;
    dmanufacturer_reading reading;
    while (reading.next(copy)) names.emplace_back(copy.name());
    return names;
}

class enterprise_store : public ::testing::Test {
protected:
    void SetUp() override { erase(); }
    void TearDown() override { erase(); }
};

TEST_F(enterprise_store, reading_after_a_load_gives_the_four_records_in_table_order_then_fails) {
    assert_database();
    dmanufacturer copy;
    dmanufacturer_reading reading;
    for (const expected_record& row : table_rows) {
        SCOPED_TRACE(cp1251::from_cp1251(row.name));
        ASSERT_TRUE(reading.next(copy));
        expect_record(copy, row);
    }
    EXPECT_FALSE(reading.next(copy));
    // A finished reading stays finished: the second call must fail too, not start over at the
    // first record.
    EXPECT_FALSE(reading.next(copy));
}

// The names, cities and streets hold Cyrillic letters only: a Latin "O" in
// "НПО" would look the same on screen and never match.
TEST(enterprise_table, letters_are_cyrillic_and_blanks_are_single) {
    for (const manufacturer_record& r : manufacturer()) {
        for (std::string_view text : {r.name, r.addr.country, r.addr.region, r.addr.city, r.addr.street}) {
            SCOPED_TRACE(cp1251::from_cp1251(text));
            for (char ch : text) {
                const auto c = static_cast<unsigned char>(ch);
                // In cp1251 the letters А to я fill 0xC0 to 0xFF, while a Latin O is 0x4F and
                // fails. Ё (0xA8) and ё (0xB8) lie below the range, so a table text containing
                // either would need this test widened.
                EXPECT_TRUE(c >= 0xC0 || c == ' ' || c == '.' || c == '-') << "byte " << int(c);
            }
            EXPECT_EQ(text.find("  "), std::string_view::npos);
            // front() and back() require a non-empty text, so none of these five fields may be
            // empty in a record.
            EXPECT_NE(text.front(), ' ');
            EXPECT_NE(text.back(), ' ');
        }
    }
}

// A fact keeps its texts in a fixed buffer: texts that do not fit are
// refused, never cut.
TEST(dmanufacturer_fact, texts_that_do_not_fit_are_refused) {
    manufacturer_record r = manufacturer()[0];
    const std::size_t others = r.name.size() + r.addr.postal_code.size() + r.addr.country.size() +
                               r.addr.region.size() + r.addr.city.size() + r.addr.house.size() + r.phone.size() +
                               r.fax.size();
    // One byte too many in total. For the first record the other texts take 89 bytes, so the
    // street gets capacity - 88 and the sum is capacity + 1.
    const std::string street(dmanufacturer::capacity - others + 1, 'x');
    r.addr.street = street;
    EXPECT_THROW(dmanufacturer{r}, std::length_error);
    // The view points into the local `street`, which therefore has to outlive `r` and the
    // construction of `full`.
    r.addr.street = std::string_view(street).substr(1);  // exactly full
    const dmanufacturer full{r};
    EXPECT_EQ(full.addr().street, r.addr.street);
    EXPECT_EQ(full.fax(), r.fax);
}

TEST_F(enterprise_store, two_loads_without_emptying_leave_eight_facts_in_order) {
    assert_database();
    assert_database();
    // One number per kind of fact: a single kind, loaded twice with four records.
    EXPECT_EQ(store().counts(), std::vector<std::size_t>{8});
    std::vector<std::string> expected;
    for (int load = 0; load < 2; ++load)
        for (const expected_record& row : table_rows) expected.emplace_back(row.name);
    EXPECT_EQ(names_read(), expected);
}

TEST_F(enterprise_store, emptying_an_empty_store_succeeds_and_reading_fails_at_once) {
    clear_database();
    erase();
    EXPECT_EQ(store().counts(), std::vector<std::size_t>{0});
    EXPECT_TRUE(names_read().empty());
}

TEST_F(enterprise_store, clear_and_erase_both_empty_a_loaded_store) {
    assert_database();
    clear_database();
    EXPECT_TRUE(names_read().empty());
    assert_database();
    erase();
    EXPECT_TRUE(names_read().empty());
    // A new load after emptying starts again from the first record.
    assert_database();
    EXPECT_EQ(names_read().size(), 4u);
}

TEST_F(enterprise_store, a_copy_stays_intact_after_its_fact_is_removed) {
    assert_database();
    dmanufacturer copy;
    dmanufacturer_reading reading;
    ASSERT_TRUE(reading.next(copy));
    ASSERT_TRUE(reading.next(copy));
    // The fact that was copied goes away here, and the reload and second clearing disturb its
    // place again. A copy that merely pointed into the store would no longer show the second
    // record.
    clear_database();
    assert_database();  // new facts take the freed place
    clear_database();
    expect_record(copy, table_rows[1]);
}

TEST_F(enterprise_store, a_copy_reused_for_the_next_fact_holds_only_that_fact) {
    assert_database();
    dmanufacturer copy;
    dmanufacturer_reading reading;
    ASSERT_TRUE(reading.next(copy));
    ASSERT_TRUE(reading.next(copy));  // the longest texts of the table
    ASSERT_TRUE(reading.next(copy));
    // The street shrinks from 30 bytes in row 1 to 14 in row 2, so bytes left over from the longer
    // fact would show up here.
    expect_record(copy, table_rows[2]);
}

TEST_F(enterprise_store, a_fact_removed_while_the_reading_waits_for_it_is_skipped) {
    assert_database();
    dmanufacturer copy;
    dmanufacturer_reading reading;
    ASSERT_TRUE(reading.next(copy));  // first; the second is noted
    // Removing through the store's own list takes away the very facts the open reading is walking
    // over.
    auto& kind = store().kind<dmanufacturer>();
    ASSERT_TRUE(kind.remove_first());
    ASSERT_TRUE(kind.remove_first());  // the noted one
    // Records 0 and 1 are gone, so the reading has to move on from its noted fact to record 2
    // instead of returning a removed one or stopping.
    ASSERT_TRUE(reading.next(copy));
    expect_record(copy, table_rows[2]);
    ASSERT_TRUE(reading.next(copy));
    expect_record(copy, table_rows[3]);
    EXPECT_FALSE(reading.next(copy));
}

}  // namespace
}  // namespace velmo
