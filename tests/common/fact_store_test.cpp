#include "facts/fact_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct fact {
    std::string text;
};
// A second type, so that the store has two kinds to keep apart by type.
struct other {
    int n = 0;
};

using kind = common::fact_kind<fact>;

// The cursor is taken by value, so the walk goes on from the caller's position without moving the
// caller's own cursor.
std::vector<std::string> walk(const kind& k, kind::cursor c) {
    std::vector<std::string> seen;
    while (const fact* f = k.next(c)) seen.push_back(f->text);
    return seen;
}

class fact_kind_records : public ::testing::Test {
protected:
    void SetUp() override {
        // "a" is there twice so that the tests can tell the duplicates apart by position.
        for (const char* t : {"a", "b", "a", "c"}) k.append({t});
    }
    kind k;
};

TEST_F(fact_kind_records, keeps_insertion_order_and_duplicates) {
    EXPECT_EQ(k.size(), 4u);
    EXPECT_EQ(walk(k, k.enumerate()), (std::vector<std::string>{"a", "b", "a", "c"}));
}

TEST_F(fact_kind_records, appends_a_copy) {
    fact f{"long enough to live on the heap, not in the small buffer"};
    k.append(f);
    f.text.assign("changed");
    EXPECT_EQ(walk(k, k.enumerate()).back(), "long enough to live on the heap, not in the small buffer");
}

TEST_F(fact_kind_records, removes_from_the_front) {
    ASSERT_TRUE(k.remove_first());
    EXPECT_EQ(walk(k, k.enumerate()), (std::vector<std::string>{"b", "a", "c"}));
    k.remove_all();
    EXPECT_TRUE(k.empty());
    EXPECT_FALSE(k.remove_first());
    kind::cursor c = k.enumerate();
    EXPECT_EQ(k.next(c), nullptr);
}

TEST_F(fact_kind_records, an_enumeration_suspended_on_a_removed_record_goes_on_with_the_next) {
    kind::cursor c = k.enumerate();
    ASSERT_EQ(k.next(c)->text, "a");  // suspended: the next record noted is "b"
    k.remove_first();                 // "a"
    k.remove_first();                 // "b", the noted one
    EXPECT_EQ(walk(k, c), (std::vector<std::string>{"a", "c"}));
}

TEST_F(fact_kind_records, a_removal_before_the_noted_record_leaves_the_enumeration_in_place) {
    kind::cursor c = k.enumerate();
    k.next(c);
    k.next(c);         // suspended: the next record noted is the second "a"
    k.remove_first();  // the first "a"
    EXPECT_EQ(walk(k, c), (std::vector<std::string>{"a", "c"}));
}

TEST_F(fact_kind_records, an_enumeration_is_resumable_and_sees_later_appends) {
    kind::cursor c = k.enumerate();
    k.next(c);
    k.next(c);
    kind::cursor saved = c;
    k.append({"d"});
    EXPECT_EQ(walk(k, saved), (std::vector<std::string>{"a", "c", "d"}));
}

TEST_F(fact_kind_records, emptied_and_refilled_is_the_same_as_new) {
    k.remove_all();
    for (const char* t : {"x", "y"}) k.append({t});
    EXPECT_EQ(walk(k, k.enumerate()), (std::vector<std::string>{"x", "y"}));
    k.remove_first();
    EXPECT_EQ(walk(k, k.enumerate()), (std::vector<std::string>{"y"}));
}

TEST(fact_store, kinds_are_separate_and_erase_empties_all) {
    common::fact_store<fact, other> store;
    store.kind<fact>().append({"a"});
    store.kind<other>().append({1});
    store.kind<other>().append({2});
    EXPECT_EQ(store.counts(), (std::vector<std::size_t>{1, 2}));
    store.erase();
    EXPECT_EQ(store.counts(), (std::vector<std::size_t>{0, 0}));
}

}  // namespace
