#include "tarvik/grammar.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "tarvik/dictionary.h"
#include "text/cp1251.h"
#include "vpi/vpi.h"

namespace tarvik {

namespace {

using word_span = std::span<const std::string>;

// The readings of a subject group, in the order they are tried.
enum class subject_reading { attributes_then_subject_word, homogeneous_subjects };

struct subject_parse {
    subject_group group;
    word_span rest;  // the words after the subject group
};
// A leading run of words of one kind, and the words after it.
template <class Record>
struct run_parse {
    std::vector<Record> run;
    word_span rest;  // at least one word
};
using attributes_parse = run_parse<attribute>;
using subjects_parse = run_parse<subject_word>;

std::optional<subject_parse> subj_phrase(word_span words, subject_reading reading);
std::optional<predicate_group> pred_phrase(word_span words);
std::optional<attributes_parse> def_list_make(word_span words);
std::optional<subjects_parse> subj_list_make(word_span words);

void write_rejection() {
    vpi::write("Синтаксис предложения некорректен. "_cp1251);
    vpi::nl();
    vpi::write("Нажмите Enter для продолжения..."_cp1251);
    // The message asks for Enter. A window program has no console to read it
    // from, so nothing waits; the line break that a console would echo for the
    // key press is written at once, and the next message starts a line of its
    // own.
    vpi::nl();
}

// attribute ::= adjective | participle
//
// A word that were both would count as an adjective.
std::optional<attribute> attribute_of(const std::string& w) {
    if (d_adjective(w)) return attribute{attribute::adjective{w}};
    if (d_participle(w)) return attribute{attribute::participle{w}};
    return std::nullopt;
}

// subject_word ::= noun | pronoun
//
// A word that were both would count as a noun.
std::optional<subject_word> subject_word_of(const std::string& w) {
    if (d_noun(w)) return subject_word{subject_word::noun{w}};
    if (d_pronoun(w)) return subject_word{subject_word::pronoun{w}};
    return std::nullopt;
}

// object_word ::= noun | pronoun
//
// The records of a subject word, in the object's role.
std::optional<object_word> object_word_of(const std::string& w) {
    std::optional<subject_word> word = subject_word_of(w);
    if (!word) return std::nullopt;
    return object_word{word->value};
}

// predicate_kind ::= verb
//                  | particle verb
//
// The verb is tested before the particle.
std::optional<predicate_kind> predicate_kind_of(word_span words) {
    if (words.size() == 1) {
        if (!d_verb(words[0])) return std::nullopt;
        return predicate_kind{verb_word{words[0]}};
    }
    if (words.size() == 2) {
        if (!d_verb(words[1]) || !d_particle(words[0])) return std::nullopt;
        return predicate_kind{predicate_kind::predicate{particle_word{words[0]}, verb_word{words[1]}}};
    }
    return std::nullopt;
}

// The longest leading run of words that `word_of` gives a record for, and the
// words after it; nothing when the run takes every word.
template <class Record>
std::optional<run_parse<Record>> leading_run(word_span words, std::optional<Record> (*word_of)(const std::string&)) {
    std::vector<Record> run;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::optional<Record> record = word_of(words[i]);
        if (!record) return run_parse<Record>{std::move(run), words.subspan(i)};
        run.push_back(std::move(*record));
    }
    return std::nullopt;
}

}  // namespace

// sentence ::= subject_group predicate_group
//
// The subject group's readings are tried in order; the first whose rest is a
// whole predicate group gives the tree, and no later reading is looked at.
std::optional<sentence_tree> sentex(const slist& words) {
    constexpr std::array readings{subject_reading::attributes_then_subject_word, subject_reading::homogeneous_subjects};
    for (subject_reading reading : readings) {
        std::optional<subject_parse> subject = subj_phrase(words, reading);
        if (!subject) continue;
        if (std::optional<predicate_group> predicate = pred_phrase(subject->rest))
            return sentence_tree{std::move(subject->group), std::move(*predicate)};
    }
    write_rejection();
    return std::nullopt;
}

namespace {

// subject_group ::= attribute_list subject_word   -- subject_phrase
//                 | subject_list                  -- homog_subject_phrase
//
// The head word after the attributes is a noun or else a pronoun; either way
// the same words are left for the predicate group, so one reading covers both.
std::optional<subject_parse> subj_phrase(word_span words, subject_reading reading) {
    if (reading == subject_reading::homogeneous_subjects) {
        std::optional<subjects_parse> subjects = subj_list_make(words);
        if (!subjects) return std::nullopt;
        return subject_parse{subject_group(std::move(subjects->run)), subjects->rest};
    }
    std::optional<attributes_parse> attributes = def_list_make(words);
    if (!attributes) return std::nullopt;
    std::optional<subject_word> head = subject_word_of(attributes->rest.front());
    if (!head) return std::nullopt;
    return subject_parse{subject_group(std::move(attributes->run), std::move(*head)), attributes->rest.subspan(1)};
}

// predicate_group ::= predicate_kind object_word
//
// The predicate group is the whole of the given words, the object the last of
// them; its kind is tested before the object.
std::optional<predicate_group> pred_phrase(word_span words) {
    if (words.empty()) return std::nullopt;
    std::optional<predicate_kind> kind = predicate_kind_of(words.first(words.size() - 1));
    if (!kind) return std::nullopt;
    std::optional<object_word> object = object_word_of(words.back());
    if (!object) return std::nullopt;
    return predicate_group{std::move(*kind), std::move(*object)};
}

// attribute_list ::= attribute*   -- followed by at least one word
std::optional<attributes_parse> def_list_make(word_span words) { return leading_run(words, attribute_of); }

// subject_list ::= subject_word*   -- followed by at least one word
std::optional<subjects_parse> subj_list_make(word_span words) { return leading_run(words, subject_word_of); }

}  // namespace

}  // namespace tarvik
