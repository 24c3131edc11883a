// Resources are looked up by id: one per id and kind, and each program run
// has its own table.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "frame/frame.h"
#include "vpi/backend.h"
#include "vpi/scripted/scripted_backend.h"

namespace {

using vpi::resource_table;

// One kind of resource with the calls that differ between kinds, so that a single loop can test
// both. name must also appear in the error message.
struct duplicate_case {
    const char* name;
    int id;
    std::function<void(resource_table&)> add_first, add_again;
    std::function<std::string(const resource_table&)> kept;  // text of the registered resource
};

TEST(resource_table, a_second_resource_under_one_id_is_refused_and_the_first_kept) {
    using common::about_dialog_id, common::menu_resource_id;
    const duplicate_case cases[] = {
        {"menu", menu_resource_id,
         [](resource_table& t) {
             t.add_menu(menu_resource_id, {{{1, "first"}}});
         },
         [](resource_table& t) {
             t.add_menu(menu_resource_id, {{{1, "second"}}});
         },
         [](const resource_table& t) { return t.menu(menu_resource_id)->items.at(0).text; }},
        {"dialog", about_dialog_id,
         [](resource_table& t) {
             t.add_dialog(about_dialog_id, {"first", 0, 0, 1, 1, {}});
         },
         [](resource_table& t) {
             t.add_dialog(about_dialog_id, {"second", 0, 0, 1, 1, {}});
         },
         [](const resource_table& t) { return t.dialog(about_dialog_id)->caption; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resource_table table;
        c.add_first(table);
        try {
            c.add_again(table);
            ADD_FAILURE() << "the second registration was taken";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(std::to_string(c.id)), std::string::npos) << e.what();
        }
        EXPECT_EQ(c.kept(table), "first");
    }
}

TEST(resource_table, a_menu_and_a_dialog_may_share_an_id) {
    resource_table table;
    table.add_menu(7, {{{1, "menu"}}});
    // Menus and dialogs have separate sets of ids, so 7 is still free for a dialog.
    EXPECT_NO_THROW(table.add_dialog(7, {"dialog", 0, 0, 1, 1, {}}));
    EXPECT_EQ(table.menu(7)->items.at(0).text, "menu");
    EXPECT_EQ(table.dialog(7)->caption, "dialog");
    // An id that was not registered gives a null pointer, not an exception.
    EXPECT_EQ(table.menu(8), nullptr);
    EXPECT_EQ(table.dialog(8), nullptr);
}

TEST(resource_table, the_table_in_use_is_the_innermost_and_goes_back_when_it_ends) {
    // The table in use before any nesting; the last check compares addresses with it.
    resource_table& process = vpi::program_resources();
    // Declared outside the blocks, so both tables outlive the objects that put them in use.
    resource_table outer, inner;
    {
        const vpi::resources_in_use use_outer(outer);
        EXPECT_EQ(&vpi::program_resources(), &outer);
        {
            // The inner object takes over until its block ends; its destructor then puts outer
            // back, not the process table.
            const vpi::resources_in_use use_inner(inner);
            EXPECT_EQ(&vpi::program_resources(), &inner);
        }
        EXPECT_EQ(&vpi::program_resources(), &outer);
    }
    EXPECT_EQ(&vpi::program_resources(), &process);
}

// Two programs run one after the other in one process, as tests do: each run
// registers its own menu and About dialog and sees its own.
TEST(resource_table, each_program_run_has_its_own_resources) {
    // Only the request command and the description vary, since these are the two texts read back
    // below.
    const auto profile = [](std::string_view request, std::string_view description) {
        return common::program_profile{"p_win", "P", request, "p.hlp", "R", description, "3", "4", {}};
    };
    const common::program_profile first = profile("first", "first about"), second = profile("second", "second about");
    // The first program runs again at the end, so a menu or dialog left by either earlier run
    // would clash with its registration or show the wrong text.
    for (const auto* p : {&first, &second, &first}) {
        SCOPED_TRACE(std::string(p->request_command_text));
        // The texts are copied out during the run, because its resources are no longer in use
        // after program_goal returns.
        std::string menu_text, about_text;
        scripted::scripted_backend backend(nullptr);
        // The lookup has to happen inside the run, while the program's own table is the one in
        // use.
        backend.set_event_source([&](scripted::scripted_backend&) {
            menu_text = vpi::program_resources().menu(common::menu_resource_id)->items.at(0).text;
            // The request command is the menu's first item, and the description is the dialog's
            // second control.
            about_text = vpi::program_resources().dialog(common::about_dialog_id)->controls.at(1).text;
        });
        vpi::set_backend(&backend);
        // A duplicate id throws, so this also shows that no run meets the registrations of
        // another.
        EXPECT_NO_THROW(common::program_goal(*p, [](vpi::window, const vpi::event&) { return vpi::not_handled; }));
        vpi::set_backend(nullptr);
        EXPECT_EQ(menu_text, p->request_command_text);
        EXPECT_EQ(about_text, p->about_description);
    }
    // Back in the process table, which the runs must not have touched.
    EXPECT_EQ(vpi::program_resources().menu(common::menu_resource_id), nullptr) << "nothing left behind";
}

}  // namespace
