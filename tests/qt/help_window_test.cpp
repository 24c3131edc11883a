// The help window of vpi_ShowHelp.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextBrowser>

#include "tests/qt/test_support.h"

namespace qt_test {
namespace {

// A help file written for one test into a folder where vpi_ShowHelp looks,
// removed again afterwards.
class help_file {
public:
    help_file(const QString& folder, const QString& name, const QByteArray& utf8_html)
        : path_(QDir(folder).filePath(name)) {
        // The folder may not exist yet, as with the installed help path in a build folder; mkpath
        // also succeeds if it is already there.
        QDir().mkpath(folder);
        QFile f(path_);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The bytes reach the disk when f closes at the end of the constructor, before a test can
        // ask for the file.
        f.write(utf8_html);
    }
    // Runs on leaving the test in whatever way, including the early return of a failed ASSERT. The
    // folder stays.
    ~help_file() { QFile::remove(path_); }

private:
    QString path_;
};

QString beside_executable() { return QCoreApplication::applicationDirPath(); }
// The path is relative to the executable, one level up and into share, so it works wherever the
// program's tree is placed.
QString installed_help() { return beside_executable() + "/../share/tarvik-velmo/help"; }

// Gives null while no help browser exists, so tests check it before the first use where that is in
// question.
QTextBrowser* browser() { return find_widget<QTextBrowser>("help_browser"); }

using help_window_test = backend_test;

TEST_F(help_window_test, shows_a_file_beside_the_executable_as_html_read_only) {
    const help_file file(beside_executable(), "qt_test_shown.hlp",
                         "<html><body><h1>Справка</h1><p>Как <b>задать</b> вопрос.</p></body></html>");
    vpi::vpi_ShowHelp("qt_test_shown.hlp");
    QWidget* window = find_widget("help_window");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    ASSERT_NE(browser(), nullptr);
    EXPECT_TRUE(browser()->isReadOnly());
    // Heading and paragraph come out as separate lines without tags, and the bold word joins its
    // sentence unmarked.
    EXPECT_EQ(browser()->toPlainText(), QString::fromUtf8("Справка\nКак задать вопрос."));
    EXPECT_FALSE(browser()->toHtml().contains("<h1>")) << "markup is shown as HTML, not as text";
}

TEST_F(help_window_test, looks_where_the_install_puts_the_help_next) {
    // The file exists in this folder alone, so it can be shown only if the search goes on after
    // finding nothing beside the executable.
    const help_file file(installed_help(), "qt_test_installed.hlp", "<p>installed</p>");
    vpi::vpi_ShowHelp("qt_test_installed.hlp");
    EXPECT_EQ(browser()->toPlainText(), "installed");
}

TEST_F(help_window_test, a_missing_file_is_reported_in_the_help_window) {
    vpi::vpi_ShowHelp("qt_test_missing.hlp");
    ASSERT_NE(browser(), nullptr);
    EXPECT_TRUE(find_widget("help_window")->isVisible());
    // The message takes the place of the page, so the window opens even without a file, and it
    // names the file as the caller gave it.
    EXPECT_EQ(browser()->toPlainText(), "Cannot open help file qt_test_missing.hlp");
}

TEST_F(help_window_test, links_stay_inside_the_help) {
    const help_file second(beside_executable(), "qt_test_second.html", "<p>second page</p>");
    const help_file first(beside_executable(), "qt_test_first.hlp",
                          "<p><a href=\"https://example.org/\">out</a> <a href=\"qt_test_second.html\">in</a> "
                          "<a href=\"qt_test_absent.html\">absent</a></p>");
    vpi::vpi_ShowHelp("qt_test_first.hlp");
    // Kept for comparison: after a refused link the page must be the same as before, with no error
    // text in its place.
    const QString first_page = browser()->toPlainText();
    // The signal is emitted directly, which runs the same slots as a click without having to find
    // the link on the screen.
    emit browser()->anchorClicked(QUrl("https://example.org/"));
    EXPECT_EQ(browser()->toPlainText(), first_page) << "an outside link is not followed";
    emit browser()->anchorClicked(QUrl("qt_test_absent.html"));
    EXPECT_EQ(browser()->toPlainText(), first_page);
    // A relative link leads to a file beside the first page. It comes last because it replaces the
    // page the earlier checks compare with.
    emit browser()->anchorClicked(QUrl("qt_test_second.html"));
    EXPECT_EQ(browser()->toPlainText(), "second page");
    EXPECT_FALSE(browser()->openExternalLinks());
}

TEST_F(help_window_test, a_second_call_shows_the_new_file_in_the_same_window) {
    const help_file a(beside_executable(), "qt_test_a.hlp", "<p>A</p>");
    const help_file b(beside_executable(), "qt_test_b.hlp", "<p>B</p>");
    vpi::vpi_ShowHelp("qt_test_a.hlp");
    vpi::vpi_ShowHelp("qt_test_b.hlp");
    EXPECT_EQ(browser()->toPlainText(), "B");
    int windows = 0;
    // The comparison adds 1 for each window of that name. Hidden windows are counted too, so one
    // that was hidden and replaced would be noticed.
    for (QWidget* w : QApplication::topLevelWidgets()) windows += w->objectName() == "help_window";
    EXPECT_EQ(windows, 1);
}

TEST_F(help_window_test, the_help_window_goes_with_the_main_window) {
    run_program({}, [] {
        vpi::vpi_ShowHelp("qt_test_missing.hlp");
        EXPECT_TRUE(find_widget("help_window")->isVisible());
    });
    // The lookup must give null after the program has ended: the window has to be gone, not just
    // hidden.
    EXPECT_EQ(find_widget("help_window"), nullptr);
}

}  // namespace
}  // namespace qt_test
