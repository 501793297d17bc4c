/*
 * Draws the toolbar images with QPainter in a 16 by 16 unit space rather than loading files: each
 * drawing function paints one picture, render paints it into a transparent pixmap scaled by an
 * integer factor and tagged with that device pixel ratio, and toolbarIcon picks a drawing by its
 * index from 1 and puts a 1x and a 2x pixmap in one icon.
 */
#include "platform/qt/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <functional>

namespace platform::qt {
namespace {

const QColor kOutline(64, 64, 64);
const QColor kPaper(255, 255, 255);
const QColor kFolderBack(204, 153, 0);
const QColor kFolderFront(255, 214, 90);
const QColor kDiskBody(40, 60, 140);
const QColor kMetal(192, 192, 192);
const QColor kPrinterBody(176, 176, 176);

using Drawing = std::function<void(QPainter&)>;

// A sheet with its top right corner folded, in the rectangle from (left, top) to (right, bottom).
void sheet(QPainter& p, qreal left, qreal top, qreal right, qreal bottom) {
    const qreal fold = 3;
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kPaper);
    p.drawPolygon(
        QPolygonF({{left, top}, {right - fold, top}, {right, top + fold}, {right, bottom}, {left, bottom}}));
    // The crease, drawn over the filled sheet: down from the cut's top, then across to the right
    // edge.
    p.drawPolyline(QPolygonF({{right - fold, top}, {right - fold, top + fold}, {right, top + fold}}));
}

// Edges on half units put one-unit pen lines on pixel centres, so at scale 1 they fill whole
// pixels instead of blurring over two.
void blankSheet(QPainter& p) { sheet(p, 3.5, 1.5, 12.5, 14.5); }

void openingFolder(QPainter& p) {
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kFolderBack);
    p.drawPolygon(QPolygonF({{0.5, 3.5}, {5.5, 3.5}, {6.5, 4.5}, {12.5, 4.5}, {12.5, 13.5}, {0.5, 13.5}}));
    p.setBrush(kFolderFront);
    // The front flap is drawn after the back, so it covers the back's lower part.
    p.drawPolygon(QPolygonF({{3.5, 7.5}, {15.5, 7.5}, {12.5, 13.5}, {0.5, 13.5}}));
}

void diskette(QPainter& p) {
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kDiskBody);
    p.drawPolygon(QPolygonF({{1.5, 1.5}, {13.5, 1.5}, {14.5, 2.5}, {14.5, 14.5}, {1.5, 14.5}}));
    p.setBrush(kPaper);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(kMetal);
    p.drawRect(QRectF(4.5, 9.5, 7, 5));
    p.fillRect(QRectF(9, 10, 1.5, 3.5), kDiskBody);
}

void sheetUnderMagnifier(QPainter& p) {
    sheet(p, 1.5, 0.5, 10.5, 12.5);
    // Antialiasing is turned on only here, for the round lens and slanted handle.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kOutline, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11.5, 11.5), QPointF(15, 15));
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(QColor(200, 230, 255, 200));
    p.drawEllipse(QPointF(9, 9), 3.5, 3.5);
}

void printer(QPainter& p) {
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kPaper);
    p.drawRect(QRectF(4.5, 0.5, 7, 7));
    p.setBrush(kPrinterBody);
    p.drawRect(QRectF(0.5, 6.5, 15, 6));
    p.setBrush(kPaper);
    p.drawRect(QRectF(3.5, 10.5, 9, 5));
    p.fillRect(QRectF(12, 8, 2, 1.5), QColor(0, 170, 0));
}

QPixmap render(const Drawing& draw, int scale) {
    QPixmap pixmap(16 * scale, 16 * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.scale(scale, scale);
    draw(painter);
    painter.end();
    // With ratio 2 the 32-pixel pixmap counts as 16 logical pixels, so QIcon can use it on
    // high-dpi screens at the same size.
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

}  // namespace

QIcon toolbarIcon(int image) {
    static const Drawing drawings[] = {blankSheet, openingFolder, diskette, sheetUnderMagnifier, printer};
    if (image < 1 || image > static_cast<int>(std::size(drawings))) return {};
    QIcon icon;
    for (int scale : {1, 2}) icon.addPixmap(render(drawings[image - 1], scale));
    return icon;
}

}  // namespace platform::qt
