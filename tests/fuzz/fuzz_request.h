// What both fuzz targets share: one request with an arbitrary line through
// the program's real main-window handler on the scripted backend, with every
// visible effect collected for the invariants.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/frame.h"
#include "vpi/scripted/scripted_backend.h"

namespace fuzz {

struct effects {
    std::vector<std::string> notes, errors, windows;
    std::string pane;
    bool handled = false;
    bool ended = false;
};

// The user's answer: the fuzzer's bytes as they come, zero bytes included;
// the backend cuts them as the prompt does.
inline std::string answer_of(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// What the program is given of an answer, written out here rather than taken
// from the backend under test: the text up to its first zero byte, and at
// most 499 characters of that.
inline std::string given_line(const std::string& answer) {
    return answer.substr(0, std::min(answer.find('\0'), std::size_t{499}));
}

inline effects run_request(const vpi::ehandler& task_win_eh, const std::string& answer) {
    effects seen;
    scripted::scripted_backend backend(nullptr);
    backend.set_observer([&](std::string_view effect, std::string_view text) {
        if (effect == "note") seen.notes.emplace_back(text);
        if (effect == "error") seen.errors.emplace_back(text);
        if (effect == "window") seen.windows.emplace_back(text);
        if (effect == "pane") seen.pane += text;
    });
    vpi::set_backend(&backend);
    backend.init({}, task_win_eh, vpi::no_menu, "", "");
    backend.queue_answer(answer);
    backend.send_main(vpi::event::menu(common::cmd_request));
    seen.handled = backend.last_result().value_or(false);
    seen.ended = backend.ended();
    vpi::set_backend(nullptr);
    return seen;
}

// The program's texts end at their first zero byte, and none of its own
// holds one: nothing it shows may.
inline bool shows_a_zero_byte(const effects& seen) {
    const auto holds = [](const std::string& text) { return text.find('\0') != std::string::npos; };
    return holds(seen.pane) || std::ranges::any_of(seen.notes, holds) || std::ranges::any_of(seen.errors, holds) ||
           std::ranges::any_of(seen.windows, holds);
}

[[noreturn]] inline void fail(const char* what, const std::string& line) {
    std::fprintf(stderr, "invariant broken: %s\nline (%zu bytes):", what, line.size());
    for (unsigned char c : line) std::fprintf(stderr, " %02X", c);
    std::fprintf(stderr, "\n");
    std::abort();
}

}  // namespace fuzz
