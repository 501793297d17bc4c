/*
 * Draws the Line controls of a container onto the container's own widget. paintLines runs from a
 * container's paintEvent and turns each visible line's colour, width, style and drawn segments
 * into a pen and QPainter lines. A LineBinding owns no widget, so any change of a line only
 * repaints the container that draws it.
 */
#include "platform/qt/lines.h"

#include <QPainter>
#include <QPen>
#include <cmath>

#include "platform/line_clearance.h"
#include "platform/qt/convert.h"

namespace platform::qt {
namespace {

// Style 0 draws nothing; 1 and any unknown number draw a solid line.
Qt::PenStyle penStyle(int lineStyle) {
    switch (lineStyle) {
        case 0: return Qt::NoPen;
        case 2: return Qt::DashLine;
        case 3: return Qt::DotLine;
        case 4: return Qt::DashDotLine;
        case 5: return Qt::DashDotDotLine;
        default: return Qt::SolidLine;
    }
}

}  // namespace

void paintLines(QPainter& painter, const Container& container) {
    for (const Control* c : container.children()) {
        if (c->kind() != ControlKind::line || !c->visible()) continue;
        const auto& line = static_cast<const Line&>(*c);
        QPen pen(qcolor(line.borderColor()));
        pen.setWidth(line.borderWidth());
        pen.setStyle(penStyle(line.lineStyle()));
        painter.setPen(pen);
        // Coordinates are rounded to whole twips before px, so 1440.4 and 1439.6 both become 1440.
        const auto at = [](double twips) { return px(static_cast<int>(std::lround(twips))); };
        for (const Segment& s : drawnParts(line)) painter.drawLine(at(s.x1), at(s.y1), at(s.x2), at(s.y2));
    }
}

LineBinding::LineBinding(Line& line, QWidget* container) : ControlBinding(line), container_(container) {}

// Any property of a line calls for repainting the whole container, since the container paints the
// line.
void LineBinding::propertyChanged(Property /*p*/) {
    if (container_) container_->update();
}

void LineBinding::refreshAll() { propertyChanged(Property::drawing); }

}  // namespace platform::qt
