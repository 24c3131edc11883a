// A small program of our own on the frame, to drive the transcript runner
// without either real program: each menu command exercises one operation.
#include <iostream>
#include <stdexcept>

#include "frame/frame.h"
#include "tests/support/transcript_runner.h"
#include "text/cp1251.h"

namespace {

using namespace vpi;

constexpr common::program_profile profile{
    "test_win",        "Проверка"_cp1251,  "Запрос"_cp1251,
    "test_win.hlp",    "Результат"_cp1251, "Описание"_cp1251,
    "Строка 3"_cp1251, "Строка 4"_cp1251,  {},  // the scripted backend shows no sizes
};

int loads = 0;

bool task_win_eh(window win, const event& e) {
    if (e.kind == e_create) {
        common::tb_project_toolbar_Create(win);
        common::tb_help_line_Create(win);
        MSG_CREATE(common::message_pane_lines);
        return handled;
    }
    if (e.kind == e_size) {
        toolbar_resize(win);
        msg_Resize(win);
        return handled;
    }
    if (e.kind != e_menu) return not_handled;
    switch (e.menu_tag) {
    case 1: {  // prompt, then show the answer
        ++loads;
        auto text = dlg_GetStr("Заголовок"_cp1251, "Введите : "_cp1251, "начало"_cp1251);
        if (!text) return not_handled;
        dlg_Note("Ответ"_cp1251, *text);
        return handled;
    }
    case 2:  // pane output in pieces, joined into one line of the transcript
        write("Первая строка"_cp1251);
        nl();
        write("вторая \"в кавычках\" \\ конец"_cp1251);
        return handled;
    case 3:
        common::win_result_Create(win, "текст\rокна"_cp1251, profile.result_window_title);
        return handled;
    case 4:
        throw std::runtime_error("boom");
    case 5:
        exit_program(0);
    case 6:
        win_Destroy(win);
        return handled;
    case common::cmd_about:
        common::dlg_about_dialog_Create(win);
        return handled;
    case common::cmd_help:
        vpi_ShowHelp(profile.help_file);
        return handled;
    case 7:
        dlg_Error("Ошибка"_cp1251);
        return handled;
    default:
        return not_handled;
    }
}

}  // namespace

int main() {
    return scripted::run_transcript(
        profile, task_win_eh,
        [] {
            return std::vector<std::size_t>{std::size_t(loads), 0};
        },
        std::cin, std::cout, std::cerr);
}
