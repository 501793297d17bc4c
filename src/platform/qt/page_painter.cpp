#include "platform/qt/page_painter.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QPainter>
#include <QPrinter>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "platform/qt/fonts.h"

namespace platform::qt {

namespace {

constexpr double kTwipsPerInch = 1440;

// The report face at the pixel sizes one page needs.
class ReportFace {
public:
    explicit ReportFace(std::string_view faceName) {
        QFont font = mapFont(faceName, 12);
        // The characters are placed one by one, so hinting would only distort the shapes.
        font.setHintingPreference(QFont::PreferNoHinting);
        base_ = QRawFont::fromFont(font);
        base_.setPixelSize(kReferenceSize);
        // The baseline lies the ascent below the line's top. IPAMincho's ascent is 0.88 em, which
        // leaves the 0.12 em of its descent to the line: a full-width character fills the line.
        ascentPerEm_ = std::min(1.0, base_.ascent() / kReferenceSize);
    }

    const QRawFont& at(double pixelSize) {
        auto it = sizes_.find(pixelSize);
        if (it == sizes_.end()) {
            QRawFont raw = base_;
            raw.setPixelSize(pixelSize);
            it = sizes_.emplace(pixelSize, raw).first;
        }
        return it->second;
    }

    // Where the baseline stands below the top of a line one em high.
    double baseline(double emPixels) const { return emPixels * ascentPerEm_; }

private:
    static constexpr double kReferenceSize = 1000;  // pixels, large enough for exact metrics
    QRawFont base_;
    double ascentPerEm_ = 0;
    std::map<double, QRawFont> sizes_;
};

// The faces made so far, one per name: making one reads the whole font file, which a page of its
// own would pay for again. They go with the application, before the font database does.
std::map<std::string, ReportFace, std::less<>>* faces = nullptr;

void dropFaces() {
    delete faces;
    faces = nullptr;
}

ReportFace& reportFace(std::string_view faceName) {
    if (!faces) {
        faces = new std::map<std::string, ReportFace, std::less<>>;
        qAddPostRoutine(dropFaces);
    }
    auto it = faces->find(faceName);
    if (it == faces->end()) it = faces->emplace(std::string(faceName), ReportFace(faceName)).first;
    return it->second;
}

struct Mapping {
    QRectF target;
    double sx;
    double sy;
    QPointF point(double x, double y) const { return {target.left() + x * sx, target.top() + y * sy}; }
};

// A character of the report text that IPAMincho has no glyph for, drawn with the look-alike it
// has: the summation sign of the Shift-JIS set (∑) as the Greek capital sigma.
quint32 lookAlikeGlyph(const QRawFont& raw, char32_t c) {
    if (c != U'\u2211') return 0;
    const QList<quint32> glyphs = raw.glyphIndexesForString(QString(QChar(0x03A3)));
    return glyphs.isEmpty() ? 0 : glyphs.first();
}

void drawText(QPainter& painter, const TextRun& run, const Mapping& map, ReportFace& face) {
    const double em = lineHeight(run.size) * map.sy;
    if (!(em > 0)) return;
    const QRawFont& raw = face.at(em);
    const QString text = QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size()));

    QList<quint32> glyphs;
    QList<QPointF> positions;
    double x = 0;
    for (qsizetype i = 0; i < text.size();) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const int units = pair ? 2 : 1;
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        quint32 glyph[2] = {0, 0};
        int count = 2;
        raw.glyphIndexesForChars(text.constData() + i, units, glyph, &count);
        glyphs.append(glyph[0] != 0 ? glyph[0] : lookAlikeGlyph(raw, c));
        positions.append(QPointF(x, 0));
        x += charAdvance(c, run.size) * map.sx;
        i += units;
    }
    QGlyphRun glyphRun;
    glyphRun.setRawFont(raw);
    glyphRun.setGlyphIndexes(glyphs);
    glyphRun.setPositions(positions);
    painter.setPen(QColor(run.color.r, run.color.g, run.color.b));
    painter.drawGlyphRun(map.point(run.x, run.y) + QPointF(0, face.baseline(em)), glyphRun);
}

// The dash patterns of the line styles in twips of the page, so that a dotted line is dotted at
// every resolution: at the screen's 15 twips per pixel they are Qt's own dot (1 on, 2 off) and
// dash-dot-dot patterns, which a printer's device pixels would shrink to solid lines.
QList<qreal> dashTwips(int drawStyle) {
    switch (drawStyle) {
        case kDotted: return {15, 30};
        case kDashDotDot: return {60, 30, 15, 30, 15, 30};
        default: return {};
    }
}

void drawLine(QPainter& painter, const LineOp& line, const Mapping& map) {
    QPen pen(Qt::black, 0);  // width 0: one device pixel
    if (const QList<qreal> dashes = dashTwips(line.style); !dashes.isEmpty()) {
        // A one-pixel pen's pattern counts device pixels.
        const double pixelsPerTwip = (map.sx + map.sy) / 2;
        QList<qreal> pattern;
        for (qreal twips : dashes) pattern.append(twips * pixelsPerTwip);
        pen.setDashPattern(pattern);
    }
    painter.setPen(pen);
    painter.drawLine(map.point(line.x1, line.y1), map.point(line.x2, line.y2));
}

}  // namespace

void paintDisplayList(QPainter& painter, const DisplayList& list, const QRectF& target,
                      const QSizeF& extentTwips, std::string_view faceName) {
    if (extentTwips.isEmpty()) return;
    const Mapping map{target, target.width() / extentTwips.width(), target.height() / extentTwips.height()};
    ReportFace& face = reportFace(faceName);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const DisplayOp& op : list) {
        std::visit(
            [&](const auto& o) {
                using T = std::decay_t<decltype(o)>;
                if constexpr (std::is_same_v<T, TextRun>)
                    drawText(painter, o, map, face);
                else if constexpr (std::is_same_v<T, LineOp>)
                    drawLine(painter, o, map);
                // A beep mark leaves nothing on the page.
            },
            op);
    }
    painter.restore();
}

QImage renderPage(const DisplayList& list, const QSizeF& extentTwips, double dpi) {
    const QSizeF pixels = extentTwips * (dpi / kTwipsPerInch);
    QImage image(static_cast<int>(std::ceil(pixels.width())), static_cast<int>(std::ceil(pixels.height())),
                 QImage::Format_RGB32);
    if (image.isNull()) return image;
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintDisplayList(painter, list, QRectF(QPointF(0, 0), pixels), extentTwips);
    return image;
}

void paintPrinterPage(QPainter& painter, const QPrinter& printer, const DisplayList& list) {
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    // Without full-page mode the painter's origin already is the printable area's corner.
    const QRectF target = printer.fullPage() ? printable : QRectF(QPointF(0, 0), printable.size());
    paintDisplayList(painter, list, target, printable.size() * (kTwipsPerInch / printer.resolution()));
}

}  // namespace platform::qt
