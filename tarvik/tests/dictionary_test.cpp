#include <string>
#include <vector>

#include "tarvik/dictionary.h"
#include "tarvik/tests/recorded_backend.h"
#include "text/cp1251.h"

namespace {

using namespace tarvik;

template <class Fact>
std::vector<std::string> words_of() {
    std::vector<std::string> words;
    const auto& kind = store().kind<Fact>();
    // The cursor holds the position and next moves it on; a null result ends the walk.
    auto place = kind.enumerate();
    while (const Fact* f = kind.next(place)) words.push_back(cp1251::from_cp1251(f->word));
    return words;
}

template <class Fact>
int successes(std::string_view word) {
    // Counting the successes instead of stopping at the first tells a missing word (0) from a
    // single fact (1) and a doubled one (2).
    lookup<Fact> l(word);
    int n = 0;
    while (l.next()) ++n;
    return n;
}

class dictionary : public recorded_backend {
protected:
    void SetUp() override {
        recorded_backend::SetUp();
        // A load appends to what is there, so facts left by an earlier test would upset the
        // counts.
        clear_database();
    }
    void TearDown() override {
        clear_database();
        recorded_backend::TearDown();
    }
};

TEST_F(dictionary, loads_the_nineteen_words_kind_by_kind_in_source_order) {
    assert_database();
    EXPECT_EQ(store().counts(), (std::vector<std::size_t>{9, 2, 4, 2, 1, 1}));
    EXPECT_EQ(words_of<fact::d_noun>(),
              (std::vector<std::string>{"монитор", "телевизор", "компьютер", "микросхема", "полярности", "стабилизатор",
                                        "время", "напряжение", "батарею"}));
    EXPECT_EQ(words_of<fact::d_pronoun>(), (std::vector<std::string>{"он", "она"}));
    EXPECT_EQ(words_of<fact::d_verb>(),
              (std::vector<std::string>{"задает", "стабилизирует", "регулирует", "использует"}));
    EXPECT_EQ(words_of<fact::d_adjective>(), (std::vector<std::string>{"регулируемый", "аналоговая"}));
    EXPECT_EQ(words_of<fact::d_participle>(), (std::vector<std::string>{"работающий"}));
    EXPECT_EQ(words_of<fact::d_particle>(), (std::vector<std::string>{"не"}));
}

TEST_F(dictionary, every_word_is_in_exactly_one_category_and_found_once) {
    assert_database();
    auto check = [](std::span<const std::string_view> source, auto fact_tag) {
        using own = decltype(fact_tag);
        for (std::string_view w : source) {
            SCOPED_TRACE(cp1251::from_cp1251(w));
            const int found[] = {successes<fact::d_noun>(w),       successes<fact::d_pronoun>(w),
                                 successes<fact::d_verb>(w),       successes<fact::d_adjective>(w),
                                 successes<fact::d_participle>(w), successes<fact::d_particle>(w)};
            int total = 0;
            for (int n : found) total += n;
            EXPECT_EQ(total, 1);
            EXPECT_EQ(successes<own>(w), 1);
            EXPECT_TRUE(match(w));
        }
    };
    check(noun(), fact::d_noun{});
    check(pronoun(), fact::d_pronoun{});
    check(verb(), fact::d_verb{});
    check(adjective(), fact::d_adjective{});
    check(participle(), fact::d_participle{});
    check(particle(), fact::d_particle{});
    EXPECT_EQ(shown(), "");  // no box for a known word
}

TEST_F(dictionary, a_double_load_gives_two_successes_per_lookup) {
    assert_database();
    assert_database();
    EXPECT_EQ(store().counts(), (std::vector<std::size_t>{18, 4, 8, 4, 2, 2}));
    // The 18 nouns must be the same nine twice over: the second load goes behind the first and
    // keeps its order.
    const std::vector<std::string> nouns = words_of<fact::d_noun>();
    EXPECT_EQ(std::vector<std::string>(nouns.begin(), nouns.begin() + 9),
              std::vector<std::string>(nouns.begin() + 9, nouns.end()));
    EXPECT_EQ(successes<fact::d_noun>("батарею"_cp1251), 2);
    EXPECT_EQ(successes<fact::d_adjective>("аналоговая"_cp1251), 2);
    EXPECT_EQ(successes<fact::d_particle>("не"_cp1251), 2);
    // A pronoun stays unknown as a noun, however often the dictionary is loaded.
    EXPECT_EQ(successes<fact::d_noun>("он"_cp1251), 0);
    // The word check still succeeds once and shows nothing.
    EXPECT_TRUE(match("не"_cp1251));
    EXPECT_EQ(shown(), "");
}

TEST_F(dictionary, a_suspended_lookup_skips_facts_removed_meanwhile) {
    assert_database();
    assert_database();
    lookup<fact::d_noun> l("монитор"_cp1251);
    ASSERT_TRUE(l.next());  // the first монитор; the next fact is телевизор
    auto& nouns = store().kind<fact::d_noun>();
    nouns.remove_first();
    nouns.remove_first();   // телевизор, the noted one, goes too
    EXPECT_TRUE(l.next());  // the second монитор
    nouns.remove_all();
    EXPECT_FALSE(l.next());
}

TEST_F(dictionary, clearing_empties_every_kind_and_an_empty_store_stays_empty) {
    clear_database();
    EXPECT_EQ(store().counts(), (std::vector<std::size_t>{0, 0, 0, 0, 0, 0}));
    assert_database();
    clear_database();
    // Clearing an already empty store must change nothing.
    clear_database();
    EXPECT_EQ(store().counts(), (std::vector<std::size_t>{0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(d_noun("монитор"_cp1251));
    EXPECT_FALSE(match("монитор"_cp1251));
    // The one line comes from match; d_noun fails without writing.
    EXPECT_EQ(shown(), "error \"Слово : \\\"монитор\\\" отсутствует в словаре.\"\n");
}

}  // namespace
