/*
 * Turns a file request into a Qt open or save dialog and the chosen path back into UTF-8. The path
 * goes through qtFilter for the filter list, dialogFolder for the folder that exists, and
 * dialogStart to join that folder with the proposed name.
 */
#include "platform/qt/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "platform/qt/convert.h"

namespace platform::qt {

// Walks the pairs, so "Text|*.txt; *.log|All|*.*" gives "Text (*.txt *.log);;All (*.*)". A
// trailing description without patterns is dropped, and an empty filter gives an empty string.
QString qtFilter(const std::string& filter) {
    const QStringList parts = qs(filter).split(u'|');
    QStringList lines;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts.at(i + 1).split(u';', Qt::SkipEmptyParts);
        for (QString& p : patterns) p = p.trimmed();
        lines << QStringLiteral("%1 (%2)").arg(parts.at(i), patterns.join(u' '));
    }
    return lines.join(QStringLiteral(";;"));
}

QString dialogFolder(const std::string& folder) {
    const QString path = qs(folder);
    if (!path.isEmpty() && QFileInfo(path).isDir()) return path;
    return QDir::homePath();
}

QString dialogStart(const FileDialogRequest& request) {
    const QString folder = dialogFolder(request.initialFolder);
    if (request.fileName.empty()) return folder;
    const QString name = qs(request.fileName);
    // An absolute proposed name is used as it stands; the requested folder is then ignored.
    if (QFileInfo(name).isAbsolute()) return name;
    return QDir(folder).filePath(name);
}

std::optional<std::string> openFileDialog(QWidget* parent, const FileDialogRequest& request) {
    const QString chosen = QFileDialog::getOpenFileName(parent, qs(request.title), dialogStart(request),
                                                        qtFilter(request.filter));
    // Qt returns an empty name when the person cancels, so cancel becomes nullopt.
    if (chosen.isEmpty()) return std::nullopt;
    return utf8(chosen);
}

std::optional<std::string> saveFileDialog(QWidget* parent, const FileDialogRequest& request) {
    const QString chosen =
        QFileDialog::getSaveFileName(parent, qs(request.title), dialogStart(request),
                                     qtFilter(request.filter), nullptr, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty()) return std::nullopt;
    return utf8(chosen);
}

}  // namespace platform::qt
