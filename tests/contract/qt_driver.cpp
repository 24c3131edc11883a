#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/contract/backend_drivers.h"
#include "tests/support/qt_user.h"
#include "vpi/qt/qt_backend.h"
#include "vpi/qt/resource_dialog.h"

namespace contract {
namespace {

// Plays the steps from timer ticks, so that it acts inside the program's
// modal loops as a user does: a box is read and closed with OK, a prompt
// takes the next step, a resource dialog is left with OK, and with no modal
// window open the next step chooses a menu-bar command or closes the
// documents. A watchdog gives up after ten seconds.
class qt_user final : public driver {
public:
    outcome run(const std::vector<user_step>& steps) override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        out_ = {};
        steps_ = steps;
        next_ = 0;
        choosing_ = false;
        finished_ = false;
        program prog(out_);
        vpi::resource_table resources = program::resources();
        const vpi::resources_in_use in_use(resources);
        int argc = 0;
        vpiqt::qt_backend backend(argc, nullptr);
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &tick, [this] { step(); });
        tick.start(10);
        // A timer of its own, since a tick may be the one that waits; once
        // fired it goes on closing whatever waits until the loop has ended.
        QTimer watchdog;
        QObject::connect(&watchdog, &QTimer::timeout, &watchdog, [this, &watchdog] {
            watchdog.setInterval(50);
            give_up("watchdog");
        });
        watchdog.start(10000);
        vpi::set_backend(&backend);
        prog.run();
        vpi::set_backend(nullptr);
        // Unless the user closed it, the program ended itself.
        out_.ended = !finished_;
        if (!finished_) out_.documents_open = visible_documents();
        out_.exit_code = backend.exit_code();
        return out_;
    }

private:
    static QMainWindow* main_window() {
        auto* main = static_cast<QMainWindow*>(qt_test::find_widget("main_window"));
        return main && main->isVisible() ? main : nullptr;
    }
    static int visible_documents() {
        int n = 0;
        for (QWidget* w : QApplication::allWidgets()) n += qobject_cast<QMdiSubWindow*>(w) && w->isVisible();
        return n;
    }
    const user_step* next() const { return next_ < steps_.size() ? &steps_[next_] : nullptr; }
    bool next_is(user_step::kind_t kind) const { return next() && next()->kind == kind; }

    void step() {
        if (finished_) return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !modal->isVisible()) return;  // on its way out
        if (qt_test::is_box(modal)) {
            const qt_test::shown box = qt_test::take_box(modal);
            out_.trace.push_back((box.kind + " " + box.text).toStdString());
        } else if (modal && modal->objectName() == "prompt") {
            answer_prompt(modal->findChild<QLineEdit*>("prompt_input"));
        } else if (modal && modal->objectName() == "resource_dialog") {
            leave_dialog(modal);
        } else if (modal) {
            give_up(modal->objectName().toStdString());
        } else if (!choosing_) {
            take_next_step();
        }
    }

    void answer_prompt(QLineEdit* input) {
        if (next_is(user_step::answer)) {
            // Typed over the initial text, which the prompt shows selected.
            input->insert(QString::fromStdString(next()->text));
            ++next_;
            QTest::keyClick(input, Qt::Key_Return);
            return;
        }
        if (next_is(user_step::cancel))
            ++next_;
        else
            out_.stuck = "prompt";
        QTest::keyClick(input, Qt::Key_Escape);
    }

    // From a tick of its own, as choosing is: a box that the dialog's handler
    // shows waits in a loop whose ticks must reach us.
    void leave_dialog(QWidget* dialog) {
        if (dialog == pressing_) return;  // its OK is being handled
        pressing_ = dialog;
        QTimer::singleShot(0, dialog, [this, dialog] {
            dialog->findChild<QPushButton*>(vpiqt::control_object_name(vpi::dialog_ok_id))->click();
            pressing_ = nullptr;
            if (dialog->isVisible()) {
                out_.stuck = "resource_dialog";  // OK left the user in it: out by its close box
                dialog->close();
            }
        });
    }

    void take_next_step() {
        if (next_is(user_step::answer) || next_is(user_step::cancel)) {
            out_.stuck = "an answer with no prompt";
            ++next_;
            return;
        }
        QMainWindow* main = main_window();
        if (!main) return;  // the program is ending: its loop ends without us
        if (!next()) return finish();
        if (next_is(user_step::close_documents)) {
            for (QMdiSubWindow* w : main->findChild<QMdiArea*>("mdi_area")->subWindowList()) w->close();
            ++next_;
            return;
        }
        // A click on the menu bar makes the main window the active one first.
        if (QApplication::activeWindow() != main) {
            main->activateWindow();
            return;
        }
        choosing_ = qt_test::press(next()->tag, [this] { choosing_ = false; });
        if (!choosing_) out_.stuck = "no menu command " + std::to_string(next()->tag);
        ++next_;
    }

    // The steps have run out: what is open is seen, then the close box ends the run.
    void finish() {
        finished_ = true;
        out_.documents_open = visible_documents();
        if (QMainWindow* main = main_window()) main->close();
    }

    void give_up(std::string where) {
        if (!finished_) out_.stuck = std::move(where);
        finished_ = true;
        if (QWidget* modal = QApplication::activeModalWidget()) modal->hide();
        if (QMainWindow* main = main_window()) main->close();
        QCoreApplication::exit(1);
    }

    outcome out_;
    std::vector<user_step> steps_;
    std::size_t next_ = 0;
    bool choosing_ = false;
    bool finished_ = false;
    QPointer<QWidget> pressing_;
};

}  // namespace

std::unique_ptr<driver> qt_driver() { return std::make_unique<qt_user>(); }

}  // namespace contract
