// What both fuzz targets share: one request with an arbitrary line through
// the program's real main-window handler on the scripted backend, with every
// visible effect collected for the invariants.
#pragma once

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

// The line a user could type: no zero byte, at most 499 characters.
inline std::string line_of(const std::uint8_t* data, std::size_t size) {
    std::string line;
    for (std::size_t i = 0; i < size && line.size() < 499; ++i)
        if (data[i] != 0) line += static_cast<char>(data[i]);
    return line;
}

inline effects run_request(const vpi::ehandler& task_win_eh, const std::string& line) {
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
    backend.queue_answer(line);
    backend.send_main(vpi::event::menu(common::cmd_request));
    seen.handled = backend.last_result().value_or(false);
    seen.ended = backend.ended();
    vpi::set_backend(nullptr);
    return seen;
}

[[noreturn]] inline void fail(const char* what, const std::string& line) {
    std::fprintf(stderr, "invariant broken: %s\nline (%zu bytes):", what, line.size());
    for (unsigned char c : line) std::fprintf(stderr, " %02X", c);
    std::fprintf(stderr, "\n");
    std::abort();
}

}  // namespace fuzz
