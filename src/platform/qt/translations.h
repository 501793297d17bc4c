#pragma once

#include <QString>

namespace platform::qt {

// Qt's own Japanese texts (the file and printer dialogs, the context menu of a text box), from the
// catalogue of Qt's base modules in `folder`. False, with nothing changed, when the folder holds no
// such catalogue: those texts then stay as Qt has them.
bool installJapaneseTranslations(const QString& folder);

// The folder where Qt's translations are installed.
QString qtTranslationsFolder();

}  // namespace platform::qt
