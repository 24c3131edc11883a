// tarvik's request without a window: reload, split, word check, grammar and
// both term texts, for each accepted and rejected phrase and for long lines.
#include <benchmark/benchmark.h>

#include "bench/request_harness.h"
#include "tarvik/tarvik_win.h"
#include "text/cp1251.h"

namespace {

void request(benchmark::State& state, std::string_view line) { bench::run_requests(state, tarvik::task_win_eh, line); }

#define PHRASE(name, text) BENCHMARK_CAPTURE(request, name, text##_cp1251)

// Accepted.
PHRASE(accepted_pronoun, "он задает время");
PHRASE(accepted_noun, "монитор задает время");
PHRASE(accepted_no_subject, "задает время");
PHRASE(accepted_particle, "не задает время");
PHRASE(accepted_two_nouns, "монитор телевизор использует напряжение");
PHRASE(accepted_noun_pronoun, "монитор он задает время");
PHRASE(accepted_adjective, "аналоговая микросхема регулирует напряжение");
PHRASE(accepted_two_attributes, "работающий регулируемый стабилизатор стабилизирует напряжение");
PHRASE(accepted_participle_pronoun, "работающий он не задает время");
PHRASE(accepted_pronoun_object, "он не регулирует она");
PHRASE(accepted_same_noun, "время задает время");
// Rejected.
PHRASE(rejected_empty, "");
PHRASE(rejected_one_pronoun, "он");
PHRASE(rejected_one_verb, "задает");
PHRASE(rejected_no_object, "он задает");
PHRASE(rejected_particle_no_object, "не задает");
PHRASE(rejected_attribute_alone, "аналоговая задает время");
PHRASE(rejected_attribute_two_nouns, "регулируемый монитор телевизор использует напряжение");
PHRASE(rejected_four_left, "он задает время время");
PHRASE(rejected_particle_after_verb, "задает не время");
PHRASE(rejected_particle_first, "не он задает время");
// Word missing from the dictionary.
PHRASE(unknown_word, "он задает часы");

// Lines of known words repeated: every word is checked, then the grammar
// rejects the list. Time per byte must stay flat as the line grows.
void known_words(benchmark::State& state) {
    const std::string line = bench::repeated("он задает время "_cp1251, static_cast<std::size_t>(state.range(0)));
    request(state, line);
}
BENCHMARK(known_words)->Arg(50)->Arg(100)->Arg(200)->Arg(499);

// The longest tree a line can give: a run of subject words before the
// predicate, every one of them in the tree and in the word list.
void many_subjects(benchmark::State& state) {
    const std::string tail = std::string(" задает время"_cp1251);
    std::string line = bench::repeated("он "_cp1251, static_cast<std::size_t>(state.range(0)) - tail.size());
    while (!line.empty() && line.back() != ' ') line.pop_back();  // whole words only
    line.pop_back();
    line += tail;
    request(state, line);
}
BENCHMARK(many_subjects)->Arg(50)->Arg(100)->Arg(200)->Arg(499);

void delimiters_only(benchmark::State& state) {
    request(state, bench::delimiters_only_line(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(delimiters_only)->Arg(499);

}  // namespace

BENCHMARK_MAIN();
