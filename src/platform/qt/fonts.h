#pragma once

#include <QFont>
#include <QString>
#include <string_view>

namespace platform::qt {

// Loads the system's font configuration for the process, the same as fontconfig's own start but
// without its pass over the optional configuration files it only describes. Call before anything
// uses fontconfig (before the application object); later calls do nothing. When the configuration
// cannot be read so, fontconfig's own start takes over on its first use.
void loadFontConfiguration();

// Checks that the faces that stand in for the program's fonts (IPAMincho, IPAGothic, IPAPGothic) are
// installed from their Debian font files and makes the screen face ready; the others are made ready
// on their first use. Call once at start-up, after the application object exists. On failure
// returns false and, when error is given, a message naming the Debian package to install.
bool registerFonts(QString* error);

// The family that realises one of the program's face names (made ready on its first use): "ＭＳ 明朝"
// is IPAMincho, "ＭＳ ゴシック" IPAGothic and "ＭＳ Ｐゴシック" IPAPGothic. Any other name is taken as
// a family name as it is.
QString mapFamily(std::string_view faceName);

// A font of the mapped family at this size in points.
QFont mapFont(std::string_view faceName, double pointSize, bool bold = false);

}  // namespace platform::qt
