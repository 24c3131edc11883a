#include "tests/support/transcript_runner.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "text/cp1251.h"
#include "vpi/scripted/scripted_backend.h"

namespace scripted {

namespace {

// Command ids are positive and fit the 16 bits of a menu item's id.
constexpr int largest_command = 65535;
// How much of a refused line its message shows, in characters.
constexpr std::size_t shown_characters = 60;

enum class verb { none, answer, cancel, facts, size, close, menu, child };

struct script_step {
    verb what = verb::none;
    std::string answer;  // UTF-8
    int command = 0;
};

struct refusal {
    std::string reason;
};

// A script line without its line ending, as the step it asks for or why it
// cannot be carried out; nothing is done to the program here.
std::variant<script_step, refusal> parse_line(std::string_view line) {
    if (line.find_first_not_of(' ') == std::string_view::npos || line.front() == '#') return script_step{};
    const std::size_t blank = line.find(' ');
    const std::string_view word = line.substr(0, blank);
    std::string_view rest = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
    // Everything after the blank is the answer, blanks included.
    if (word == "answer") return script_step{verb::answer, std::string(rest), 0};

    static constexpr std::array<std::pair<std::string_view, verb>, 6> verbs{{
        {"cancel", verb::cancel},
        {"facts", verb::facts},
        {"size", verb::size},
        {"close", verb::close},
        {"menu", verb::menu},
        {"child", verb::child},
    }};
    const auto known = std::find_if(verbs.begin(), verbs.end(), [&](const auto& v) { return v.first == word; });
    if (known == verbs.end()) return refusal{"unknown verb"};
    const verb what = known->second;

    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    const std::string_view argument = rest.substr(0, rest.find(' '));
    rest.remove_prefix(argument.size());
    if (rest.find_first_not_of(' ') != std::string_view::npos) return refusal{"extra argument"};
    if (what != verb::menu && what != verb::child) {
        if (!argument.empty()) return refusal{"extra argument"};
        return script_step{what, {}, 0};
    }
    if (argument.empty()) return refusal{"missing command number"};
    int n = 0;
    const auto [end, ec] = std::from_chars(argument.data(), argument.data() + argument.size(), n);
    if (end != argument.data() + argument.size() || (ec != std::errc() && ec != std::errc::result_out_of_range))
        return refusal{"not a command number"};
    if (ec != std::errc() || n < 1 || n > largest_command)
        return refusal{"command number out of 1.." + std::to_string(largest_command)};
    return script_step{what, {}, n};
}

// One step; false once the program has ended.
bool carry_out(scripted_backend& b, const script_step& step, const fact_counter& facts) {
    switch (step.what) {
    case verb::none:
        return true;
    case verb::answer:
        b.queue_answer(cp1251::to_cp1251(step.answer));
        return true;
    case verb::cancel:
        b.queue_cancel();
        return true;
    case verb::facts: {
        std::string out = "facts";
        if (facts)
            for (std::size_t n : facts()) {
                out += ' ';
                out += std::to_string(n);
            }
        b.record(out);
        return true;
    }
    case verb::size:
        return b.send_main(vpi::event::size());
    case verb::close:
        b.close_main();
        return false;
    case verb::menu:
        return b.send_main(vpi::event::menu(step.command));
    case verb::child:
        return b.send_newest_result(vpi::event::menu(step.command));
    }
    return true;
}

// The next line without its ending ("\n", "\r\n" or "\r"); false at the end
// of the script.
bool read_line(std::istream& in, std::string& line) {
    line.clear();
    char c = 0;
    bool any = false;
    while (in.get(c)) {
        any = true;
        if (c == '\n') return true;
        if (c == '\r') {
            if (in.peek() == '\n') in.get();
            return true;
        }
        line += c;
    }
    return any;
}

std::string refusal_line(std::size_t number, std::string_view reason, std::string_view line) {
    // Cut at a character's start, so that a Cyrillic letter is never split.
    auto continuation = [&](std::size_t i) { return (static_cast<unsigned char>(line[i]) & 0xC0) == 0x80; };
    std::size_t end = 0;
    for (std::size_t shown = 0; end < line.size() && shown < shown_characters; ++shown) {
        ++end;
        while (end < line.size() && continuation(end)) ++end;
    }
    std::string out = "transcript: line " + std::to_string(number) + ": " + std::string(reason) + ": " +
                      quoted_utf8(line.substr(0, end));
    if (end < line.size()) out += "...";
    return out;
}

// A queued answer or cancel, kept until a prompt takes it.
struct queued_line {
    std::size_t number;
    verb what;
    std::string text;
};

// Reads and carries out the script until it ends, the program ends or a line
// is refused; the refusal's message, if any.
std::optional<std::string> run_script(scripted_backend& b, std::istream& in, const fact_counter& facts) {
    std::deque<queued_line> waiting;
    std::string line;
    for (std::size_t number = 1; read_line(in, line); ++number) {
        auto parsed = parse_line(line);
        if (const auto* r = std::get_if<refusal>(&parsed)) return refusal_line(number, r->reason, line);
        const auto& step = std::get<script_step>(parsed);
        if (step.what == verb::answer || step.what == verb::cancel) waiting.push_back({number, step.what, line});
        if (!carry_out(b, step, facts)) return std::nullopt;
        while (waiting.size() > b.waiting_answers()) waiting.pop_front();
    }
    if (waiting.empty()) return std::nullopt;
    const queued_line& first = waiting.front();
    return refusal_line(first.number,
                        first.what == verb::answer ? "no prompt took this answer" : "no prompt took this cancel",
                        first.text);
}

}  // namespace

int run_transcript(const common::program_profile& profile, vpi::ehandler task_win_eh, fact_counter facts,
                   std::istream& in, std::ostream& out, std::ostream& err) {
    scripted_backend backend(&out);
    std::optional<std::string> refused;
    backend.set_event_source([&](scripted_backend& b) { refused = run_script(b, in, facts); });
    vpi::set_backend(&backend);
    common::program_goal(profile, std::move(task_win_eh));
    backend.flush();
    vpi::set_backend(nullptr);
    if (refused) {
        err << *refused << '\n';
        return script_refused;
    }
    if (backend.ended())
        out << "exit " << backend.exit_code() << '\n';
    else
        out << "end\n";
    return 0;
}

}  // namespace scripted
