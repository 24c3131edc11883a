// velmo's request without a window: reload, split and lower-case, command
// word, search and answer text, for the request lines that matter and for
// long lines. Exit words end the program and are left out.
#include <benchmark/benchmark.h>

#include "bench/request_harness.h"
#include "text/cp1251.h"
#include "velmo/velmo_win.h"

namespace {

void request(benchmark::State& state, std::string_view line) { bench::run_requests(state, velmo::task_win_eh, line); }

#define LINE(name, text) BENCHMARK_CAPTURE(request, name, text##_cp1251)

LINE(found_kvant, "Найти Квант");
LINE(found_staroruspribor, "вывести старорусприбор");
LINE(found_middle_words, "выдать сведения о предприятии Новтрак");
LINE(found_capitals, "найти ПЛАНЕТА");
LINE(found_full_stop, "найти квант.");
LINE(not_found_question_mark, "найти квант?");
LINE(not_found_word_form, "найти кванта");
LINE(not_found_city, "найти квант в Новгороде");
LINE(single_search_word, "найти");
LINE(unknown_command, "квант");
LINE(initial_text, "Название предприятия");
LINE(empty_command, " найти квант");
LINE(empty_line, "");

// A search with many words between the command and the key: every word is
// split and lower-cased. Time per byte must stay flat as the line grows.
void long_search(benchmark::State& state) {
    const auto length = static_cast<std::size_t>(state.range(0));
    const std::string tail = std::string(" Квант"_cp1251);
    std::string line = std::string("Найти"_cp1251);
    line += bench::repeated(" сведения о предприятии"_cp1251, length - line.size() - tail.size());
    line += tail;
    request(state, line);
}
BENCHMARK(long_search)->Arg(50)->Arg(100)->Arg(200)->Arg(499);

void delimiters_only(benchmark::State& state) {
    request(state, bench::delimiters_only_line(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(delimiters_only)->Arg(499);

}  // namespace

BENCHMARK_MAIN();
