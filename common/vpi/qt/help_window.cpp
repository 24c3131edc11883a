/*
 * Finds help files in a list of folders and shows them in a QTextBrowser that does no navigation
 * of its own. show_file() takes the first folder whose file can be read, while clicked links
 * arrive in follow(); both go through load(). current_path_ holds the page on show, and relative
 * links are resolved against its folder, so it has to change along with the page.
 */
#include "vpi/qt/help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVBoxLayout>

namespace vpiqt {

// Needs the application object to exist, since Qt derives the executable's folder from it. For a
// program in /opt/x/bin the second folder lies under /opt/x/share.
QStringList default_help_folders() {
    const QString here = QCoreApplication::applicationDirPath();
    return {here, QDir::cleanPath(here + QStringLiteral("/../share/tarvik-velmo/help"))};
}

help_window::help_window(QStringList folders, QWidget* parent)
    : QWidget(parent, Qt::Window), folders_(std::move(folders)), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("help_window"));
    setWindowTitle(QStringLiteral("Help"));
    browser_->setObjectName(QStringLiteral("help_browser"));
    browser_->setReadOnly(true);
    browser_->setOpenLinks(false);  // every link goes through follow()
    browser_->setOpenExternalLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &help_window::follow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 480);
}

void help_window::show_file(const QString& name) {
    bool shown = false;
    for (const QString& folder : folders_) {
        const QString path = QDir(folder).filePath(name);
        // A file that exists but cannot be read does not end the search; the next folder is tried.
        if (QFileInfo(path).isFile() && load(path, QString())) {
            shown = true;
            break;
        }
    }
    if (!shown) show_missing(name);
    setWindowTitle(QStringLiteral("Help - %1").arg(name));
    show();
    raise();
    activateWindow();
}

void help_window::follow(const QUrl& link) {
    if (link.isRelative() && link.path().isEmpty()) {  // "#section" in the same page
        browser_->scrollToAnchor(link.fragment());
        return;
    }
    // Another page of the help: a relative link or a local file, nothing else.
    if (!link.isRelative() && !link.isLocalFile()) return;
    const QString path = link.isLocalFile() ? link.toLocalFile() : QFileInfo(current_path_).dir().filePath(link.path());
    // A link to a file that does not exist leaves the current page in place.
    if (QFileInfo(path).isFile()) load(path, link.fragment());
}

bool help_window::load(const QString& path, const QString& fragment) {
    QFile file(path);
    // Nothing has been changed yet at this point, so a failure keeps the old page and its path.
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QString html = QString::fromUtf8(file.readAll());
    current_path_ = QFileInfo(path).absoluteFilePath();
    const QString folder = QFileInfo(current_path_).absolutePath();
    // The closing slash marks the last part as a folder. With /h/ as the base, "a.png" means
    // /h/a.png; with /h it would mean /a.png.
    browser_->document()->setBaseUrl(QUrl::fromLocalFile(folder + QLatin1Char('/')));
    browser_->setSearchPaths(QStringList{folder} + folders_);
    browser_->setHtml(html);
    if (!fragment.isEmpty()) browser_->scrollToAnchor(fragment);
    return true;
}

void help_window::show_missing(const QString& name) {
    current_path_.clear();
    browser_->setPlainText(QStringLiteral("Cannot open help file %1").arg(name));
}

}  // namespace vpiqt
