/*
 * Converts between the core's twips, strings, colours, fonts and enums and their Qt counterparts.
 * Each function stands alone and keeps no state.
 */
#include "platform/qt/convert.h"

#include <cmath>

#include "platform/qt/fonts.h"

namespace platform::qt {

// Rounds to the nearest pixel: 1440 twips is 96 pixels, and 22 twips is 1.47, which rounds to 1.
int px(int twips) { return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel)); }

QString qs(const std::string& utf8) { return QString::fromStdString(utf8); }

std::string utf8(const QString& s) { return s.toStdString(); }

QColor qcolor(Color c) { return QColor(c.r, c.g, c.b); }

void setTextColor(QPalette& palette, QPalette::ColorRole role, Color c) {
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, role, qcolor(c));
    }
    palette.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
}

QFont qfont(const Font& f) {
    QFont font = mapFont(f.name, f.size, f.bold);
    // The pixel size at 96 dpi, as the twips layouts were measured, whatever the screen's resolution
    // says: fonts and twips then scale together on a high-dpi screen.
    font.setPixelSize(static_cast<int>(std::lround(f.size * 96 / 72)));
    // Stems on whole pixels, as the screen faces' hints place them: crisp at 11 to 15 pixels.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    return font;
}

int charIndexOf(const QString& s, int utf16Position) {
    int chars = 0;
    // Counts every unit that is not a low surrogate, so a surrogate pair counts once; a position
    // past the end stops at the string's size.
    for (int i = 0; i < utf16Position && i < s.size(); ++i) {
        if (!s.at(i).isLowSurrogate()) ++chars;
    }
    return chars;
}

int utf16PositionOf(const QString& s, int charIndex) {
    int chars = 0;
    int i = 0;
    while (i < s.size() && chars < charIndex) {
        // A high surrogate with a unit after it steps over both units, while a lone one at the end
        // steps one; a charIndex past the end returns s.size().
        i += (s.at(i).isHighSurrogate() && i + 1 < s.size()) ? 2 : 1;
        ++chars;
    }
    return i;
}

QString withoutMnemonic(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (int i = 0; i < caption.size(); ++i) {
        // A single '&' is dropped, even at the end, and "&&" keeps one '&' and skips the second:
        // "Save && &Quit" gives "Save & Quit".
        if (caption.at(i) != u'&') {
            out += caption.at(i);
        } else if (i + 1 < caption.size() && caption.at(i + 1) == u'&') {
            out += u'&';
            ++i;
        }
    }
    return out;
}

Qt::Alignment horizontalAlignment(Alignment a) {
    switch (a) {
        case Alignment::right: return Qt::AlignRight;
        case Alignment::center: return Qt::AlignHCenter;
        case Alignment::left: break;
    }
    return Qt::AlignLeft;
}

Qt::InputMethodHints inputMethodHints(ImeMode mode) {
    switch (mode) {
        case ImeMode::disable: return Qt::ImhLatinOnly;
        case ImeMode::off:
        case ImeMode::alpha:
        // Modes that ask for Latin letters only prefer Latin, disable allows Latin only, and the
        // Japanese and uncontrolled modes give no hint.
        case ImeMode::alphaFull: return Qt::ImhPreferLatin;
        case ImeMode::noControl:
        case ImeMode::on:
        case ImeMode::hiragana:
        case ImeMode::katakana:
        case ImeMode::katakanaHalf: break;
    }
    return Qt::ImhNone;
}

}  // namespace platform::qt
