#include "platform/qt/desktop.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QProxyStyle>
#include <QWidget>
#include <cerrno>
#include <string>

#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"
#include "platform/qt/translations.h"
#include "platform/ui.h"

namespace platform::qt {
namespace {

// The desktop's style with the indicator and spacing of the desktop the screens were laid out on:
// a 13-pixel box or circle and 4 pixels to the caption, so that captions fit their twips widths.
class DesktopStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight: return 13;
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing: return 4;
            default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

}  // namespace

void prepareSession() {
    // The screen face has no bitmaps for its small sizes, and FreeType's newer hinting leaves the
    // width of its glyphs unhinted: a half-width "m" at 12 pixels turns into a grey blob. The
    // classic interpreter snaps stems to pixels both ways, as the face's own instructions intend.
    if (qEnvironmentVariableIsEmpty("FREETYPE_PROPERTIES"))
        qputenv("FREETYPE_PROPERTIES", "truetype:interpreter-version=35");
    loadFontConfiguration();
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const std::string dir = QDir::tempPath().toStdString() + "/runtime-" + std::to_string(getuid());
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return;
    struct stat st {};
    if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) return;
    if ((st.st_mode & 0777) != 0700 && chmod(dir.c_str(), 0700) != 0) return;
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(dir));
}

bool setUpDesktop(QString* error) {
    if (!registerFonts(error)) return false;
    // A window that has no title of its own (one of Qt's) shows the program's name, not its file's.
    QApplication::setApplicationName(qs(kApplicationTitle));
    QApplication::setFont(qfont(Font{}));
    QApplication::setStyle(new DesktopStyle);
    // The program speaks Japanese, and so do the dialogs and menus Qt lends it; without the
    // catalogue they stay as Qt has them.
    installJapaneseTranslations(qtTranslationsFolder());
    // The style draws a focus cue only in a window where the focus last moved by the keyboard; here
    // the program moves it too (Enter along a screen, a check that returns to the faulty box), so
    // every window shows where the keyboard is, however the focus came there.
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        if (now) now->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    });
    return true;
}

}  // namespace platform::qt
