// A program's main-window handler on the scripted backend with recording off:
// what one request costs without any window.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "frame/frame.h"
#include "vpi/scripted/scripted_backend.h"

namespace bench {

class request_harness {
public:
    explicit request_harness(vpi::ehandler task_win_eh) : backend_(nullptr) {
        vpi::set_backend(&backend_);
        backend_.init({}, std::move(task_win_eh), vpi::no_menu, "", "");
    }
    ~request_harness() { vpi::set_backend(nullptr); }

    // One request command answered with the line; false once the program
    // has ended.
    bool request(std::string_view line) {
        backend_.queue_answer(std::string(line));
        const bool running = backend_.send_main(vpi::event::menu(common::cmd_request));
        backend_.close_result_windows();
        return running;
    }

private:
    scripted::scripted_backend backend_;
};

// Times one request after another with the same line.
inline void run_requests(benchmark::State& state, vpi::ehandler task_win_eh, std::string_view line) {
    request_harness h(std::move(task_win_eh));
    for (auto _ : state) h.request(line);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}

// A line of `length` bytes made of `piece` repeated (cut at the end).
inline std::string repeated(std::string_view piece, std::size_t length) {
    std::string line;
    line.reserve(length);
    while (line.size() < length) line += piece.substr(0, length - line.size());
    return line;
}

// A line of delimiters only, the same for either program.
inline std::string delimiters_only_line(std::size_t length) { return repeated(" ,.;", length); }

}  // namespace bench
