#include "dictionary.h"

#include <array>
#include <string>

#include "cp1251.h"
#include "vpi.h"

namespace tarvik {

namespace {

// Constant-initialised: no guard on the lookups' path.
constinit dictionary_store the_store;

template <class Fact>
bool holds(std::string_view word) {
    return lookup<Fact>(word).next();
}

constexpr std::array nouns{
    "монитор"_cp1251,    "телевизор"_cp1251, "компьютер"_cp1251,  "микросхема"_cp1251, "полярности"_cp1251,
    "стабилизатор"_cp1251, "время"_cp1251,   "напряжение"_cp1251, "батарею"_cp1251,
};
constexpr std::array pronouns{"он"_cp1251, "она"_cp1251};
constexpr std::array verbs{"задает"_cp1251, "стабилизирует"_cp1251, "регулирует"_cp1251, "использует"_cp1251};
constexpr std::array adjectives{"регулируемый"_cp1251, "аналоговая"_cp1251};
constexpr std::array participles{"работающий"_cp1251};
constexpr std::array particles{"не"_cp1251};

// Each source's facts, made once at compile time from its words in their
// order; loading copies them into the store.
template <class Fact, std::size_t N>
constexpr std::array<Fact, N> facts_of(const std::array<std::string_view, N>& words) {
    std::array<Fact, N> facts{};
    for (std::size_t i = 0; i < N; ++i) facts[i] = Fact(words[i]);
    return facts;
}

template <class Fact, std::size_t N>
void load(const std::array<Fact, N>& facts) {
    auto& kind = store().kind<Fact>();
    for (const Fact& f : facts) kind.append(f);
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
    if (d_noun(word) || d_pronoun(word) || d_verb(word) || d_adjective(word) || d_participle(word) ||
        d_particle(word))
        return true;
    constexpr std::string_view before = "Слово : \""_cp1251;
    constexpr std::string_view after = "\" отсутствует в словаре."_cp1251;
    std::string text;
    text.reserve(before.size() + word.size() + after.size());
    text += before;
    text += word;
    text += after;
    vpi::dlg_Error(text);
    return false;
}

std::span<const std::string_view> noun() { return nouns; }
std::span<const std::string_view> pronoun() { return pronouns; }
std::span<const std::string_view> verb() { return verbs; }
std::span<const std::string_view> adjective() { return adjectives; }
std::span<const std::string_view> participle() { return participles; }
std::span<const std::string_view> particle() { return particles; }

void assert_database() {
    static constexpr auto noun_facts = facts_of<fact::d_noun>(nouns);
    static constexpr auto pronoun_facts = facts_of<fact::d_pronoun>(pronouns);
    static constexpr auto verb_facts = facts_of<fact::d_verb>(verbs);
    static constexpr auto adjective_facts = facts_of<fact::d_adjective>(adjectives);
    static constexpr auto participle_facts = facts_of<fact::d_participle>(participles);
    static constexpr auto particle_facts = facts_of<fact::d_particle>(particles);
    load(noun_facts);
    load(pronoun_facts);
    load(verb_facts);
    load(adjective_facts);
    load(participle_facts);
    load(particle_facts);
}

// The six kinds are the whole store: emptied kind by kind, in declaration
// order, each earliest fact first.
void clear_database() { store().erase(); }

}  // namespace tarvik
