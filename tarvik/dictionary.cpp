/*
 * Keeps the built-in word forms as constant Windows-1251 arrays, copies views of them into one
 * shared fact store, and tests words against that store. The tests read the store and not the
 * arrays, so until assert_database has run, and again after clear_database, every word counts as
 * unknown.
 */
#include "tarvik/dictionary.h"

#include <array>
#include <string>

#include "text/cp1251.h"
#include "vpi/vpi.h"

namespace tarvik {

namespace {

dictionary_store the_store;

// Equality is byte for byte, so case, encoding and inflection matter: "батарею" is found once
// loaded, "батарея" is not.
template <class Fact>
bool holds(std::string_view word) {
    return lookup<Fact>(word).next();
}

// Facts hold views of these texts and the word sources return spans of these arrays, so both need
// static storage. Array order becomes the insertion order of the facts.
constexpr std::array nouns{
    "монитор"_cp1251,      "телевизор"_cp1251, "компьютер"_cp1251,  "микросхема"_cp1251, "полярности"_cp1251,
    "стабилизатор"_cp1251, "время"_cp1251,     "напряжение"_cp1251, "батарею"_cp1251,
};
constexpr std::array pronouns{"он"_cp1251, "она"_cp1251};
constexpr std::array verbs{"задает"_cp1251, "стабилизирует"_cp1251, "регулирует"_cp1251, "использует"_cp1251};
constexpr std::array adjectives{"регулируемый"_cp1251, "аналоговая"_cp1251};
constexpr std::array participles{"работающий"_cp1251};
constexpr std::array particles{"не"_cp1251};

// Appends one fact of the kind for each word of its source, in order.
template <class Fact>
void load(std::span<const std::string_view> words) {
    // Must be a reference: with plain auto the facts would be appended to a local copy and lost.
    auto& kind = store().kind<Fact>();
    for (std::string_view w : words) kind.append(Fact(w));
}

}  // namespace

dictionary_store& store() { return the_store; }

bool d_noun(std::string_view word) { return holds<fact::d_noun>(word); }
bool d_pronoun(std::string_view word) { return holds<fact::d_pronoun>(word); }
bool d_verb(std::string_view word) { return holds<fact::d_verb>(word); }
bool d_adjective(std::string_view word) { return holds<fact::d_adjective>(word); }
bool d_participle(std::string_view word) { return holds<fact::d_participle>(word); }
bool d_particle(std::string_view word) { return holds<fact::d_particle>(word); }

bool match(std::string_view word) {
    // Stops at the first category that holds the word, so a noun costs one lookup and an unknown
    // word costs six. An empty word matches no built-in form and is reported with nothing between
    // the quotes.
    if (d_noun(word) || d_pronoun(word) || d_verb(word) || d_adjective(word) || d_participle(word) || d_particle(word))
        return true;
    constexpr std::string_view before = "Слово : \""_cp1251;
    constexpr std::string_view after = "\" отсутствует в словаре."_cp1251;
    std::string text;
    text.reserve(before.size() + word.size() + after.size());
    text += before;
    text += word;
    text += after;
    // The word goes into the message unconverted, so it must already be Windows-1251 like the text
    // around it.
    vpi::dlg_Error(text);
    return false;
}

std::span<const std::string_view> noun() { return nouns; }
std::span<const std::string_view> pronoun() { return pronouns; }
std::span<const std::string_view> verb() { return verbs; }
std::span<const std::string_view> adjective() { return adjectives; }
std::span<const std::string_view> participle() { return participles; }
std::span<const std::string_view> particle() { return particles; }

// Nothing is cleared first: a second call without clear_database leaves 38 facts instead of 19.
// The d_ tests would answer the same, but a lookup stepped to its end would meet each word twice.
void assert_database() {
    load<fact::d_noun>(noun());
    load<fact::d_pronoun>(pronoun());
    load<fact::d_verb>(verb());
    load<fact::d_adjective>(adjective());
    load<fact::d_participle>(participle());
    load<fact::d_particle>(particle());
}

// The six kinds are the whole store: emptied kind by kind, in declaration
// order, each earliest fact first.
void clear_database() { store().erase(); }

}  // namespace tarvik
