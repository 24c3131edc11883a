// The parse tree of a phrase. Each record kind carries the name it is written
// under (`constructor`) and hands out its fields in order (`fields()`), which
// is all the term-text writer needs; a type with more than one kind of record
// holds one of them in `value`. Word fields refer to the words of the list
// that was parsed, which lives as long as the request that owns the tree.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace tarvik {

// attribute = adjective(string) ; participle(string)
struct attribute {
    struct adjective {
        static constexpr std::string_view constructor = "adjective";
        std::string_view word;
        auto fields() const { return std::tie(word); }
    };
    struct participle {
        static constexpr std::string_view constructor = "participle";
        std::string_view word;
        auto fields() const { return std::tie(word); }
    };
    std::variant<adjective, participle> value;
};

// subject_word = noun(string) ; pronoun(string)
struct subject_word {
    struct noun {
        static constexpr std::string_view constructor = "noun";
        std::string_view word;
        auto fields() const { return std::tie(word); }
    };
    struct pronoun {
        static constexpr std::string_view constructor = "pronoun";
        std::string_view word;
        auto fields() const { return std::tie(word); }
    };
    std::variant<noun, pronoun> value;
};

// object_word = noun(string) ; pronoun(string): the same records as a
// subject word, a different role.
struct object_word {
    using noun = subject_word::noun;
    using pronoun = subject_word::pronoun;
    std::variant<noun, pronoun> value;
};

using attribute_list = std::vector<attribute>;
using subject_list = std::vector<subject_word>;

// subject_group = subject_phrase(attribute_list, subject_word)
//               ; homog_subject_phrase(subject_list)
struct subject_group {
    struct subject_phrase {
        static constexpr std::string_view constructor = "subject_phrase";
        attribute_list attributes;
        subject_word subject;
        auto fields() const { return std::tie(attributes, subject); }
    };
    struct homog_subject_phrase {
        static constexpr std::string_view constructor = "homog_subject_phrase";
        subject_list subjects;
        auto fields() const { return std::tie(subjects); }
    };

    subject_group(attribute_list attributes, subject_word subject)
        : value(subject_phrase{std::move(attributes), std::move(subject)}) {}
    explicit subject_group(subject_list subjects) : value(homog_subject_phrase{std::move(subjects)}) {}

    std::variant<subject_phrase, homog_subject_phrase> value;
};

// particle_word = particle(string)
struct particle_word {
    static constexpr std::string_view constructor = "particle";
    std::string_view word;
    auto fields() const { return std::tie(word); }
};

// verb_word = verb(string)
struct verb_word {
    static constexpr std::string_view constructor = "verb";
    std::string_view word;
    auto fields() const { return std::tie(word); }
};

// predicate_kind = verb(string) ; predicate(particle_word, verb_word)
struct predicate_kind {
    using verb = verb_word;
    struct predicate {
        static constexpr std::string_view constructor = "predicate";
        particle_word particle;
        verb_word verb;
        auto fields() const { return std::tie(particle, verb); }
    };
    std::variant<verb, predicate> value;
};

// predicate_group = predicate_phrase(predicate_kind, object_word)
struct predicate_group {
    static constexpr std::string_view constructor = "predicate_phrase";
    predicate_kind kind;
    object_word object;
    auto fields() const { return std::tie(kind, object); }
};

// sentence_tree = sentence(subject_group, predicate_group)
struct sentence_tree {
    static constexpr std::string_view constructor = "sentence";
    subject_group subject;
    predicate_group predicate;
    auto fields() const { return std::tie(subject, predicate); }
};

}  // namespace tarvik
