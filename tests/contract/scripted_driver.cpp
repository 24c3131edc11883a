/*
 * Plays a list of user steps against the program on the scripted backend and returns what came of
 * them. Control runs from prog.run() into the backend, which calls the event source and so
 * perform(), while the observer writes boxes into the outcome as they are shown. The backend must
 * be installed before prog.run() and removed before it is destroyed at the end of run(). The
 * counts and exit code are read from it while it still exists.
 */
#include <string>

#include "tests/contract/backend_drivers.h"
#include "text/cp1251.h"
#include "vpi/scripted/scripted_backend.h"

namespace contract {
namespace {

class scripted_user final : public driver {
public:
    outcome run(const std::vector<user_step>& steps) override {
        outcome out;
        program prog(out);
        vpi::resource_table resources = program::resources();
        const vpi::resources_in_use in_use(resources);
        scripted::scripted_backend backend(nullptr);
        // Windows, pane text and other effects leave no trace line. The text is converted from
        // Windows-1251 after the effect's name and a blank.
        backend.set_observer([&](std::string_view effect, std::string_view text) {
            if (effect == "note" || effect == "error")
                out.trace.push_back(std::string(effect) + " " + cp1251::from_cp1251(text));
        });
        backend.set_event_source([&](scripted::scripted_backend& b) { perform(b, steps); });
        vpi::set_backend(&backend);
        prog.run();
        vpi::set_backend(nullptr);
        out.documents_open = static_cast<int>(backend.open_result_windows());
        out.ended = backend.ended();
        out.exit_code = backend.exit_code();
        return out;
    }

private:
    // A command's prompt answers are queued before it is chosen, as the
    // transcripts do; the backend closes a resource dialog with OK itself.
    static void perform(scripted::scripted_backend& b, const std::vector<user_step>& steps) {
        // Once the program has ended, the remaining steps are not played.
        for (std::size_t i = 0; i < steps.size() && !b.ended(); ++i) {
            switch (steps[i].kind) {
            case user_step::choose:
                // For choose, answer, cancel, choose, the first pass queues the answer and the
                // cancel, then stops at index 3; the outer loop later passes over indexes 1 and 2.
                for (std::size_t j = i + 1; j < steps.size(); ++j) {
                    if (steps[j].kind == user_step::answer)
                        b.queue_answer(cp1251::to_cp1251(steps[j].text));
                    else if (steps[j].kind == user_step::cancel)
                        b.queue_cancel();
                    else
                        break;
                }
                b.choose_menu_command(steps[i].tag);
                break;
            case user_step::close_documents:
                b.close_result_windows();
                break;
            case user_step::answer:
            case user_step::cancel:
                break;  // queued with their command
            }
        }
    }
};

}  // namespace

std::unique_ptr<driver> scripted_driver() { return std::make_unique<scripted_user>(); }

}  // namespace contract
