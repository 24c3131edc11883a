#include "tests/support/transcript_runner.h"

#include <charconv>
#include <string>

#include "text/cp1251.h"
#include "vpi/scripted/scripted_backend.h"

namespace scripted {

namespace {

std::optional<int> number(std::string_view s) {
    int n = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return n;
}

// One script line; false when the program has ended.
bool run_line(scripted_backend& b, const std::string& raw, const fact_counter& facts) {
    std::string_view text = raw;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (text.empty() || text.front() == '#') return true;
    const std::size_t blank = text.find(' ');
    const std::string_view verb = text.substr(0, blank);
    const std::string_view arg = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);

    if (verb == "answer") {
        b.queue_answer(cp1251::to_cp1251(arg));
        return true;
    }
    if (verb == "cancel") {
        b.queue_cancel();
        return true;
    }
    if (verb == "facts") {
        std::string out = "facts";
        if (facts)
            for (std::size_t n : facts()) {
                out += ' ';
                out += std::to_string(n);
            }
        b.record(out);
        return true;
    }
    if (verb == "size") return b.send_main(vpi::event::size());
    if (verb == "close") {
        b.close_main();
        return false;
    }
    if (verb == "menu" || verb == "child") {
        if (auto tag = number(arg)) {
            const vpi::event e = vpi::event::menu(*tag);
            return verb == "menu" ? b.send_main(e) : b.send_newest_result(e);
        }
    }
    b.record("bad script line: " + std::string(text));
    return true;
}

}  // namespace

int run_transcript(const common::program_profile& profile, vpi::ehandler task_win_eh, fact_counter facts,
                   std::istream& in, std::ostream& out) {
    scripted_backend backend(&out);
    backend.set_event_source([&](scripted_backend& b) {
        std::string raw;
        while (std::getline(in, raw))
            if (!run_line(b, raw, facts)) break;
    });
    vpi::set_backend(&backend);
    common::program_goal(profile, std::move(task_win_eh));
    backend.flush();
    if (backend.ended())
        out << "exit " << backend.exit_code() << '\n';
    else
        out << "end\n";
    vpi::set_backend(nullptr);
    return 0;
}

}  // namespace scripted
