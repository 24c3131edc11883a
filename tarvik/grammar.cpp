#include "grammar.h"

#include <array>

#include "cp1251.h"
#include "dictionary.h"
#include "vpi.h"

namespace tarvik {

namespace {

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

// Appends a word of a run to its list; the first one makes room for every
// word that may follow, so that a long run is not copied as it grows.
template <class T>
void take(std::vector<T>& run, T word, std::size_t words_left) {
    if (run.empty()) run.reserve(words_left);
    run.push_back(std::move(word));
}

}  // namespace

// sentence ::= subject_group predicate_group
//
// The subject group's readings are tried in order; the first whose rest is a
// whole predicate group gives the tree, and no later reading is looked at.
std::optional<sentence_tree> sentex(const slist& words) {
    constexpr std::array readings{subject_reading::attributes_then_noun, subject_reading::attributes_then_pronoun,
                                  subject_reading::homogeneous_subjects};
    for (subject_reading reading : readings) {
        std::optional<subject_parse> subject = subj_phrase(words, reading);
        if (!subject) continue;
        if (std::optional<predicate_group> predicate = pred_phrase(subject->rest))
            return sentence_tree{std::move(subject->group), std::move(*predicate)};
    }
    write_rejection();
    return std::nullopt;
}

// subject_group ::= attribute_list noun                   -- subject_phrase
//                 | attribute_list pronoun                -- subject_phrase
//                 | subject_list                          -- homog_subject_phrase
std::optional<subject_parse> subj_phrase(word_span words, subject_reading reading) {
    if (reading == subject_reading::homogeneous_subjects) {
        std::optional<subjects_parse> subjects = subj_list_make(words);
        if (!subjects) return std::nullopt;
        return subject_parse{subject_group(std::move(subjects->subjects)), subjects->rest};
    }
    std::optional<attributes_parse> attributes = def_list_make(words);
    if (!attributes) return std::nullopt;
    const std::string& head = attributes->rest.front();
    const word_span rest = attributes->rest.subspan(1);
    if (reading == subject_reading::attributes_then_noun) {
        if (!d_noun(head)) return std::nullopt;
        return subject_parse{subject_group(std::move(attributes->attributes), {subject_word::noun{head}}), rest};
    }
    if (!d_pronoun(head)) return std::nullopt;
    return subject_parse{subject_group(std::move(attributes->attributes), {subject_word::pronoun{head}}), rest};
}

// predicate_group ::= verb noun
//                   | verb pronoun
//                   | particle verb noun
//                   | particle verb pronoun
//
// The predicate group is the whole of the given words; the verb is tested
// first, then the particle, then the object.
std::optional<predicate_group> pred_phrase(word_span words) {
    if (words.size() == 2) {
        const std::string& v = words[0];
        const std::string& o = words[1];
        if (!d_verb(v)) return std::nullopt;
        if (d_noun(o)) return predicate_group{{verb_word{v}}, {object_word::noun{o}}};
        if (d_pronoun(o)) return predicate_group{{verb_word{v}}, {object_word::pronoun{o}}};
        return std::nullopt;
    }
    if (words.size() == 3) {
        const std::string& p = words[0];
        const std::string& v = words[1];
        const std::string& o = words[2];
        if (!d_verb(v) || !d_particle(p)) return std::nullopt;
        predicate_kind kind{predicate_kind::predicate{particle_word{p}, verb_word{v}}};
        if (d_noun(o)) return predicate_group{std::move(kind), {object_word::noun{o}}};
        if (d_pronoun(o)) return predicate_group{std::move(kind), {object_word::pronoun{o}}};
        return std::nullopt;
    }
    return std::nullopt;
}

// attribute_list ::= (adjective | participle)*   -- followed by at least one word
//
// The longest leading run of attributes; a word that were both would count
// as an adjective.
std::optional<attributes_parse> def_list_make(word_span words) {
    attribute_list attributes;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& h = words[i];
        if (d_adjective(h))
            take(attributes, attribute{attribute::adjective{h}}, words.size() - i);
        else if (d_participle(h))
            take(attributes, attribute{attribute::participle{h}}, words.size() - i);
        else
            return attributes_parse{std::move(attributes), words.subspan(i)};
    }
    return std::nullopt;  // nothing but attributes: no head word
}

// subject_list ::= (noun | pronoun)*   -- followed by at least one word
//
// The longest leading run of subject words; a word that were both would count
// as a noun.
std::optional<subjects_parse> subj_list_make(word_span words) {
    subject_list subjects;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& h = words[i];
        if (d_noun(h))
            take(subjects, subject_word{subject_word::noun{h}}, words.size() - i);
        else if (d_pronoun(h))
            take(subjects, subject_word{subject_word::pronoun{h}}, words.size() - i);
        else
            return subjects_parse{std::move(subjects), words.subspan(i)};
    }
    return std::nullopt;  // nothing but subject words: no predicate left
}

}  // namespace tarvik
