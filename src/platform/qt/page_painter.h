#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <string_view>

#include "platform/page_recorder.h"

class QPainter;
class QPrinter;

namespace platform::qt {

inline constexpr std::string_view kReportFace = "ＭＳ 明朝";

// Replays a recorded page. The twips of extentTwips (origin at the top-left corner) are stretched
// over target, in the painter's coordinates: on a preview page picture the extent is the printer's
// printable area and the target the whole picture, which has the size of the printer's page; on
// the printer or an image both are the same area. Text is set in IPAMincho, one em being one line
// (size x 20 twips) at the vertical scale; every character stands at the x the fixed metrics give
// it. Lines are black, one device pixel wide, solid, dotted or dash-dot-dot; the dashes are
// measured on the page, so a line is as dotted on a printer as on the screen. A form's drawing
// surface passes its own face ("ＭＳ ゴシック").
void paintDisplayList(QPainter& painter, const DisplayList& list, const QRectF& target,
                      const QSizeF& extentTwips, std::string_view faceName = kReportFace);

// The page as an image at dpi, white, extentTwips x dpi / 1440 pixels, twips mapped 1:1.
QImage renderPage(const DisplayList& list, const QSizeF& extentTwips, double dpi);

// Paints one page on an active painter of the printer: the list's origin is the top-left corner of
// the printer's printable area.
void paintPrinterPage(QPainter& painter, const QPrinter& printer, const DisplayList& list);

}  // namespace platform::qt
