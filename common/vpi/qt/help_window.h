// Our help viewer: a separate window showing a help file's HTML. Links stay
// inside the help; nothing is ever run.
#pragma once

#include <QStringList>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

namespace vpiqt {

class help_window final : public QWidget {
    Q_OBJECT
public:
    // The folders a help file is looked up in, in order.
    explicit help_window(QStringList folders, QWidget* parent = nullptr);

    // Shows the named file, or the message that it cannot be opened.
    void show_file(const QString& name);

private:
    void follow(const QUrl& link);
    // Loads a file by its path; false when it cannot be read.
    bool load(const QString& path, const QString& fragment);
    void show_missing(const QString& name);

    QStringList folders_;
    QTextBrowser* browser_;
    QString current_path_;
};

// Where vpi_ShowHelp looks: beside the executable, then where the install puts it.
QStringList default_help_folders();

}  // namespace vpiqt
