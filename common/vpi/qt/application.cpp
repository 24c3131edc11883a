#include "vpi/qt/application.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace vpiqt {

namespace {

std::string program_name(int argc, char** argv) {
    if (argc < 1 || !argv || !argv[0]) return {};
    const char* slash = std::strrchr(argv[0], '/');
    return slash ? slash + 1 : argv[0];
}

[[noreturn]] void no_display(const std::string& program) {
    const std::string line = (program.empty() ? "" : program + ": ") +
                             "no display to open the window on; set DISPLAY, or QT_QPA_PLATFORM=offscreen\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    // Qt may be half way through making the application: no static destructors.
    std::_Exit(1);
}

bool set(const char* variable) { return !qEnvironmentVariableIsEmpty(variable); }

bool display_named(int argc, char** argv) {
    if (set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM")) return true;
    for (int i = 1; i + 1 < argc; ++i) {
        const char* arg = argv[i][0] == '-' && argv[i][1] == '-' ? argv[i] + 1 : argv[i];  // Qt takes both
        if (std::strcmp(arg, "-platform") == 0 || std::strcmp(arg, "-display") == 0) return true;
    }
    return false;
}

// Qt reports a platform it cannot open, after warnings of its own, as a
// fatal message from the application's constructor, and then aborts; that is
// the constructor's one fatal error. While it runs, messages are held back:
// a fatal one becomes our line, the others are passed on once it has made
// the application.
struct held_message {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

std::mutex held_lock;  // Qt may start threads of its own meanwhile
std::vector<held_message> held;
std::string opening_program;

void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) no_display(opening_program);
    const std::lock_guard lock(held_lock);
    held.push_back({type, context.file ? context.file : "", context.function ? context.function : "",
                    context.category ? context.category : "default", context.line, text});
}

}  // namespace

std::unique_ptr<QApplication> open_application(int& argc, char** argv) {
    opening_program = program_name(argc, argv);
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!display_named(argc, argv)) no_display(opening_program);
#endif
    const QtMessageHandler previous = qInstallMessageHandler(hold_message);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    std::vector<held_message> messages;
    {
        const std::lock_guard lock(held_lock);
        messages.swap(held);
    }
    for (const held_message& m : messages)
        qt_message_output(m.type, QMessageLogContext(m.file.c_str(), m.line, m.function.c_str(), m.category.c_str()),
                          m.text);
    return app;
}

}  // namespace vpiqt
