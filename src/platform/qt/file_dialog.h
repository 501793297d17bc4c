#pragma once

#include <QString>
#include <optional>
#include <string>

#include "platform/ui.h"

class QWidget;

namespace platform::qt {

// "クレタム(.rcy)|*.rcy" (description|patterns pairs, patterns separated by ';') in Qt's form,
// "クレタム(.rcy) (*.rcy)", one filter a line.
QString qtFilter(const std::string& filter);
// The folder a dialog opens in: the requested one when it exists here, otherwise the user's home
// folder (the program's default folder is a Windows path).
QString dialogFolder(const std::string& folder);
// Where the dialog starts: the proposed file name in that folder, or the folder alone.
QString dialogStart(const FileDialogRequest& request);

// The dialogs ask nothing themselves: overwriting an existing file is the caller's question.
std::optional<std::string> openFileDialog(QWidget* parent, const FileDialogRequest& request);
std::optional<std::string> saveFileDialog(QWidget* parent, const FileDialogRequest& request);

}  // namespace platform::qt
