// The dictionary of tarvik: six categories of word forms kept as facts in the
// program's store, the lookups that test a word against one category, the
// word check of the phrase splitting, and the loading and emptying of the
// nineteen built-in word forms.
#pragma once

#include <span>
#include <string_view>

#include "facts/fact_store.h"

namespace tarvik {

// The fact kinds, one record type per category; the category is the kind.
namespace fact {
// A fact's word form is one of the dictionary's constant texts, which live
// for the whole run, so a fact keeps a view of it.
struct word_fact {
    word_fact() = default;
    explicit word_fact(std::string_view w) : word(w) {}
    std::string_view word;
};
struct d_noun : word_fact {
    using word_fact::word_fact;
};
struct d_pronoun : word_fact {
    using word_fact::word_fact;
};
struct d_verb : word_fact {
    using word_fact::word_fact;
};
struct d_adjective : word_fact {
    using word_fact::word_fact;
};
struct d_participle : word_fact {
    using word_fact::word_fact;
};
struct d_particle : word_fact {
    using word_fact::word_fact;
};
}  // namespace fact

// Declaration order is the order in which match tries the categories and in
// which the dictionary is loaded and emptied.
using dictionary_store = common::fact_store<fact::d_noun, fact::d_pronoun, fact::d_verb, fact::d_adjective,
                                            fact::d_participle, fact::d_particle>;

// The program's one fact store.
dictionary_store& store();

// A lookup of one word in one kind, kept as a choice: each next() moves on to
// the following fact whose text equals the word, in insertion order, and
// returns false when there is none. The word is compared in place; nothing is
// copied out of the store. `word` must outlive the lookup.
template <class Fact>
class lookup {
public:
    explicit lookup(std::string_view word) : kind_(&store().kind<Fact>()), place_(kind_->enumerate()), word_(word) {}

    bool next() {
        return kind_->next_fitting(place_, [w = word_](const Fact& f) { return f.word == w; }) != nullptr;
    }

private:
    const common::fact_kind<Fact>* kind_;
    typename common::fact_kind<Fact>::cursor place_;
    std::string_view word_;
};

// Whether some fact of the kind equals the word: the first success of its
// lookup, the rest of the choice given up.
bool d_noun(std::string_view word);
bool d_pronoun(std::string_view word);
bool d_verb(std::string_view word);
bool d_adjective(std::string_view word);
bool d_participle(std::string_view word);
bool d_particle(std::string_view word);

// The word check: true when the word stands in any category; otherwise shows
// the error box naming the word and returns false.
bool match(std::string_view word);

// The word sources: each category's built-in words in their fixed order.
std::span<const std::string_view> noun();
std::span<const std::string_view> pronoun();
std::span<const std::string_view> verb();
std::span<const std::string_view> adjective();
std::span<const std::string_view> participle();
std::span<const std::string_view> particle();

// Appends the nineteen word forms, category by category, to what the store
// already holds.
void assert_database();
// Empties the six kinds, earliest fact first, one kind after the other.
void clear_database();

}  // namespace tarvik
