#include "platform/qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform::qt {

bool installJapaneseTranslations(const QString& folder) {
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    auto* translator = new QTranslator(QCoreApplication::instance());
    // qtbase_ja_JP.qm, else qtbase_ja.qm.
    if (!translator->load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    // With the words, the dates and the names of file types the dialogs show.
    QLocale::setDefault(japanese);
    return true;
}

QString qtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

}  // namespace platform::qt
