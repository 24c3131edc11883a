/*
 * Carries out the window operations with Qt widgets and turns Qt's signals into events for the
 * program's handlers. A window the program can address has an entry in windows_, looked up by its
 * handle for each event because the window may have gone. init builds the main window, runs the Qt
 * loop and cleans up; editors, toolbars and the message pane need that main window. Events from Qt
 * enter through dispatch, which stops exceptions, while send_event lets them pass. A program end
 * is kept in ending_ and thrown again by leave_if_ending.
 */
#include "vpi/qt/qt_backend.h"

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QMdiSubWindow>
#include <QTextCursor>
#include <algorithm>
#include <stdexcept>

#include "vpi/qt/application.h"
#include "vpi/qt/document_window.h"
#include "vpi/qt/help_window.h"
#include "vpi/qt/images.h"
#include "vpi/qt/main_window.h"
#include "vpi/qt/message_boxes.h"
#include "vpi/qt/message_pane.h"
#include "vpi/qt/prompt_dialog.h"
#include "vpi/qt/qt_text.h"
#include "vpi/qt/resource_dialog.h"
#include "vpi/qt/toolbar.h"

namespace vpiqt {

namespace {

// A family other than the two named ones takes the application's font. A size of 0 or less keeps
// the size that font came with, since setPointSize needs a positive value.
QFont font_of(const vpi::font& f) {
    QFont font = f.family == vpi::family_system  ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
                 : f.family == vpi::family_arial ? QFont(QStringLiteral("Arial"))
                                                 : QApplication::font();
    if (f.points > 0) font.setPointSize(f.points);
    return font;
}

}  // namespace

qt_backend::qt_backend(int& argc, char** argv) {
    if (!QApplication::instance()) own_app_ = open_application(argc, argv);
    // The loop ends when the main window goes, not when the last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    register_images();
}

// The widgets must go before the application: own_app_ is destroyed with the members, after this
// body. If deleting main_ has already deleted the help window, help_ is null by then and the
// second delete does nothing.
qt_backend::~qt_backend() {
    delete main_.data();
    delete help_.data();
}

// ---- windows -------------------------------------------------------------------

vpi::window qt_backend::add_window(QWidget* widget, vpi::ehandler handler, vpi::window parent) {
    // Drops entries whose widget has been deleted. Handles count up from 1 and dropped ones aren't
    // given out again, so an old handle finds nothing instead of a newer window.
    std::erase_if(windows_, [](const auto& item) { return item.second.widget.isNull(); });
    const auto handle = static_cast<vpi::window>(next_handle_++);
    windows_[static_cast<std::uint32_t>(handle)] = {widget, std::move(handler), parent};
    return handle;
}

// Null for an unknown handle and for one whose widget is deleted. Adding other windows leaves the
// pointer good, but a handler may erase the entry, so look it up again after a call.
qt_backend::window_entry* qt_backend::find(vpi::window w) {
    const auto it = windows_.find(static_cast<std::uint32_t>(w));
    if (it == windows_.end() || it->second.widget.isNull()) return nullptr;
    return &it->second;
}

QWidget* qt_backend::widget_of(vpi::window w) const {
    const auto it = windows_.find(static_cast<std::uint32_t>(w));
    return it == windows_.end() ? nullptr : it->second.widget.data();
}

// The null test matters: an entry whose widget is deleted compares equal to a null pointer, so
// window_of(nullptr) could otherwise return a dead handle.
vpi::window qt_backend::window_of(const QWidget* widget) const {
    for (const auto& [handle, entry] : windows_)
        if (widget && entry.widget == widget) return static_cast<vpi::window>(handle);
    return vpi::window::none;
}

QWidget* qt_backend::dialog_parent() const { return main_gone_ ? nullptr : main_.data(); }

// ---- handlers ------------------------------------------------------------------

bool qt_backend::call_handler(vpi::window w, const vpi::event& e) {
    window_entry* entry = find(w);
    if (!entry || !entry->handler) return vpi::not_handled;
    const vpi::ehandler handler = entry->handler;  // the window may go during the call
    ++handler_depth_;
    // Runs on a normal return and on an exception alike, so the depth stays right. With two nested
    // calls it goes 2, 1, 0, and a pending close of the main window happens at 0, when no handler
    // is left running.
    struct leave {
        qt_backend& b;
        ~leave() {
            if (--b.handler_depth_ == 0 && b.main_destroy_pending_) {
                b.main_destroy_pending_ = false;
                b.close_main_window();
            }
        }
    } on_return{*this};
    return vpi::invoke_handler(handler, w, e);
}

// Returns not_handled also when the program is ending or the handler threw, so a caller that must
// tell these apart checks ending_.
bool qt_backend::dispatch(vpi::window w, const vpi::event& e) {
    if (ending_ || main_gone_) return vpi::not_handled;
    try {
        return call_handler(w, e);
    } catch (const vpi::program_exit& x) {
        end_program(x.code);
    } catch (const std::exception& x) {
        qWarning("vpiqt: %s", x.what());  // only from reporting an error itself
    } catch (...) {
        qWarning("vpiqt: unknown exception while reporting an error");
    }
    return vpi::not_handled;
}

void qt_backend::route_menu_command(int tag) {
    const QMdiSubWindow* active = main_ ? main_->document_area()->activeSubWindow() : nullptr;
    const vpi::window document = window_of(active);
    dispatch(document != vpi::window::none ? document : main_handle_, vpi::event::menu(tag));
}

void qt_backend::leave_if_ending() const {
    if (ending_) throw vpi::program_exit{exit_code_};
}

// Can run more than once for one program end; the first code is kept. Say a dialog's handler exits
// with 3: dispatch comes here, the dialog is hidden and its exec returns, leave_if_ending throws 3
// into the handler that opened it, and the outer dispatch calls this again.
void qt_backend::end_program(int code) {
    if (!ending_) exit_code_ = code;
    ending_ = true;
    main_destroy_pending_ = false;
    // Hiding a dialog or a pop-up ends its event loop too.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible()) top->hide();
    main_gone_ = true;
    if (running_) QCoreApplication::exit(0);
}

void qt_backend::main_window_gone() {
    main_gone_ = true;
    if (help_) help_->close();
    if (running_) QCoreApplication::exit(0);
}

void qt_backend::close_main_window() {
    if (main_) main_->close_now();
}

// ---- the operations ---------------------------------------------------------------

void qt_backend::set_attribute(int attribute, long value) { attributes_[attribute] = value; }

void qt_backend::init(const std::vector<int>& /*flags*/, vpi::ehandler handler, vpi::menu_ref menu,
                      std::string_view /*application_name*/, std::string_view title) {
    // Clears what an earlier run left: init finishes with main_gone_ set, and dispatch would
    // refuse events.
    ending_ = false;
    main_gone_ = false;
    exit_code_ = 0;
    main_destroy_pending_ = false;

    auto* window = new main_window(to_qt(title), vpi::program_resources().menu(menu.id));
    main_ = window;
    main_handle_ = add_window(window, std::move(handler), vpi::window::none);
    QObject::connect(window, &main_window::menu_command, window, [this](int tag) { route_menu_command(tag); });
    QObject::connect(window, &main_window::resized, window, [this] {
        if (window_entry* entry = find(main_handle_); entry && entry->created)
            dispatch(main_handle_, vpi::event::size());
    });
    QObject::connect(window, &main_window::closed, window, [this] { main_window_gone(); });

    // Set before the event, so that resizes caused by the create handler already reach the
    // program.
    find(main_handle_)->created = true;
    dispatch(main_handle_, vpi::event::create());
    // The create handler may have destroyed the main window or ended the program. Nothing told the
    // loop to exit then, because running_ was still false, so the loop must not start.
    if (!main_gone_) {
        window->show();
        running_ = true;
        QApplication::exec();
        running_ = false;
    }

    delete main_.data();  // its document windows, bars and pane with it
    delete help_.data();
    windows_.clear();
    main_handle_ = vpi::window::none;
    pane_handle_ = vpi::window::none;
    main_gone_ = true;
}

// The first check keeps an ending program from opening one more dialog; the second passes the end
// on if it came while the dialog waited. note and error work the same way. Cancel gives nullopt,
// distinct from an empty answer.
std::optional<std::string> qt_backend::get_string(std::string_view title, std::string_view prompt,
                                                  std::string_view initial) {
    leave_if_ending();
    prompt_dialog dialog(to_qt(title), to_qt(prompt), to_qt(initial), dialog_parent());
    const std::optional<QString> answer = dialog.ask();
    leave_if_ending();
    if (!answer) return std::nullopt;
    return vpi::prompt_answer(from_qt(*answer));
}

void qt_backend::note(std::string_view caption, std::string_view text) {
    leave_if_ending();
    show_note(to_qt(caption), to_qt(text), dialog_parent());
    leave_if_ending();
}

void qt_backend::error(std::string_view text) {
    leave_if_ending();
    show_error(to_qt(text), dialog_parent());
    leave_if_ending();
}

void qt_backend::resource_dialog(vpi::window parent, int /*type: always modal*/, const vpi::dialog_resource& resource,
                                 vpi::ehandler handler) {
    leave_if_ending();
    // Qualified, because the plain name finds this member function here, not the dialog class.
    vpiqt::resource_dialog dialog(resource, dialog_parent());
    const vpi::window handle = add_window(&dialog, std::move(handler), parent);
    find(handle)->created = true;
    QObject::connect(&dialog, &resource_dialog::control_notified, &dialog, [this, handle, &dialog](int id) {
        const bool taken = dispatch(handle, vpi::event::control(id));
        if (!taken && id == vpi::dialog_ok_id && !ending_) dialog.done(QDialog::Accepted);  // the default for OK
    });
    dialog.exec();
    // The dialog lives on the stack, so its handle is taken out before the object goes.
    windows_.erase(static_cast<std::uint32_t>(handle));
    leave_if_ending();
}

// Works by widget type: done ends the exec that waits in resource_dialog, closing a document leads
// to the closed signal that erases its handle, and other widgets are hidden now and deleted later
// from the event loop.
void qt_backend::destroy(vpi::window w) {
    // main_handle_ is none outside init, so without the second test destroy(none) would be taken
    // for the main window.
    if (w == main_handle_ && w != vpi::window::none) {
        // The main window goes once the handler that asked for it has returned.
        if (handler_depth_ > 0)
            main_destroy_pending_ = true;
        else
            close_main_window();
        return;
    }
    window_entry* entry = find(w);
    if (!entry) return;
    QWidget* widget = entry->widget;
    if (auto* dialog = qobject_cast<QDialog*>(widget)) {
        dialog->done(QDialog::Accepted);
    } else if (auto* document = qobject_cast<QMdiSubWindow*>(widget)) {
        document->close();  // deletes itself later
    } else {
        widget->hide();
        widget->deleteLater();
    }
}

vpi::window qt_backend::parent_of(vpi::window w) {
    const window_entry* entry = find(w);
    return entry ? entry->parent : vpi::window::none;
}

// Unlike dispatch, lets exceptions through: a program end thrown by the called handler unwinds the
// calling one too.
bool qt_backend::send_event(vpi::window w, const vpi::event& e) {
    leave_if_ending();
    return call_handler(w, e);
}

vpi::window qt_backend::create_editor(int /*type: always a document window*/, vpi::rct rectangle,
                                      std::string_view title, vpi::window parent, const std::vector<int>& flags,
                                      const vpi::font& f, bool read_only, bool auto_indent, std::string_view text,
                                      int caret, vpi::ehandler handler) {
    leave_if_ending();
    if (!main_ || main_gone_) throw std::logic_error("edit_Create: there is no main window");
    QMdiArea* area = main_->document_area();

    auto* document = new document_window(to_qt(title), flags);
    editor_widget* editor = document->editor();
    editor->setFont(font_of(f));
    editor->setReadOnly(read_only);
    editor->set_auto_indent(auto_indent);
    editor->setPlainText(to_qt(text));
    // Caret 1 is before the first character, length + 1 after the last.
    QTextCursor at(editor->document());
    // characterCount includes the final paragraph mark: for "abc" it is 4, so positions run from 0
    // to 3. Caret 1 gives 0 and caret 4 gives 3, while 0 and 9 are pulled to 0 and 3.
    at.setPosition(std::clamp(caret - 1, 0, editor->document()->characterCount() - 1));
    editor->setTextCursor(at);

    const vpi::window handle = add_window(document, std::move(handler), parent);
    editor->set_command_filter([this, handle](int tag) {
        const bool taken = dispatch(handle, vpi::event::menu(tag));
        // dispatch answers not_handled when the handler ended the program; ending_ turns that into
        // true.
        return taken || ending_;
    });
    QObject::connect(document, &document_window::resized, document, [this, handle] {
        if (window_entry* entry = find(handle); entry && entry->created) dispatch(handle, vpi::event::size());
    });

    // Closed means gone: the handle goes at once, not when Qt deletes the window.
    QObject::connect(document, &document_window::closed, document,
                     [this, handle] { windows_.erase(static_cast<std::uint32_t>(handle)); });

    area->addSubWindow(document);
    document->show();
    document->place_client(
        QRect(rectangle.left, rectangle.top, rectangle.right - rectangle.left, rectangle.bottom - rectangle.top));
    area->setActiveSubWindow(document);
    // Set after showing and placing, so the resizes these cause don't reach the handler ahead of
    // e_create.
    find(handle)->created = true;
    dispatch(handle, vpi::event::create());
    leave_if_ending();
    return handle;
}

// The bar has no handler of its own: its commands go to parent, and events sent to its own handle
// come back as not_handled.
vpi::window qt_backend::create_toolbar(vpi::toolbar_style style, long colour, vpi::window parent,
                                       const std::vector<vpi::toolbar_entry>& entries) {
    leave_if_ending();
    if (!main_ || main_gone_ || parent != main_handle_)
        throw std::invalid_argument("TOOLBAR_CREATE: toolbars belong to the main window");
    auto* bar = new toolbar(style, colour, entries, main_);
    main_->add_bar(bar);
    bar->show();  // a bar added to a shown window stays hidden otherwise
    const vpi::window handle = add_window(bar, {}, parent);
    // Posted, as a pressed button's command is.
    QObject::connect(
        bar, &toolbar::command, bar, [this, parent](int tag) { dispatch(parent, vpi::event::menu(tag)); },
        Qt::QueuedConnection);
    return handle;
}

void qt_backend::resize_toolbars(vpi::window w) {
    for (const auto& [handle, entry] : windows_)
        if (entry.parent == w)
            if (auto* bar = qobject_cast<toolbar*>(entry.widget.data())) bar->relayout();
}

// A second call returns the existing pane's handle and ignores lines.
vpi::window qt_backend::create_message_pane(int lines) {
    leave_if_ending();
    if (pane_) return pane_handle_;
    if (!main_ || main_gone_) throw std::logic_error("MSG_CREATE: there is no main window");
    auto* pane = new message_pane(lines, main_);
    main_->addDockWidget(Qt::BottomDockWidgetArea, pane);
    pane->show();
    main_->resizeDocks({pane}, {pane->fontMetrics().height() * 8}, Qt::Vertical);
    pane_ = pane;
    pane_handle_ = add_window(pane, {}, main_handle_);
    return pane_handle_;
}

void qt_backend::resize_message_pane(vpi::window /*w: there is one pane*/) {
    if (pane_) pane_->refit();
}

void qt_backend::write_text(std::string_view text) {
    leave_if_ending();
    if (pane_) pane_->write(to_qt(text));
}

void qt_backend::new_line() {
    leave_if_ending();
    if (pane_) pane_->new_line();
}

// The window is built on first use and kept for later files; if it has been deleted, help_ is null
// and a new one is built.
void qt_backend::show_help(std::string_view file) {
    leave_if_ending();
    if (!help_) help_ = new help_window(default_help_folders(), dialog_parent());
    help_->show_file(to_qt(file));
}

}  // namespace vpiqt
