#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <Qt>
#include <string>

#include "platform/control.h"

namespace platform::qt {

// The screens are laid out in twips; at 96 dpi a pixel is 15 twips (Qt scales for high-dpi screens).
constexpr int kTwipsPerPixel = 15;
int px(int twips);

QString qs(const std::string& utf8);
std::string utf8(const QString& s);
QColor qcolor(Color c);
// Sets the text colour of an enabled control; a disabled one shows its text grey whatever its
// colour, as the system greys a disabled caption.
void setTextColor(QPalette& palette, QPalette::ColorRole role, Color c);
// The control's font through the faces that stand in for the program's fonts, in pixels as at 96 dpi.
QFont qfont(const Font& f);

// Qt positions count UTF-16 units; the core counts characters.
int charIndexOf(const QString& s, int utf16Position);
int utf16PositionOf(const QString& s, int charIndex);

// A caption with its access-key marks removed ("&&" stays a literal "&").
QString withoutMnemonic(const QString& caption);

Qt::Alignment horizontalAlignment(Alignment a);
// What Qt can tell an input method about the mode a box wants; harmless where nothing listens.
Qt::InputMethodHints inputMethodHints(ImeMode mode);

}  // namespace platform::qt
