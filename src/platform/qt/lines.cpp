#include "platform/qt/lines.h"

#include <QPainter>
#include <QPen>

#include "platform/qt/convert.h"

namespace platform::qt {
namespace {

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
        painter.drawLine(px(line.x1()), px(line.y1()), px(line.x2()), px(line.y2()));
    }
}

LineBinding::LineBinding(Line& line, QWidget* container) : ControlBinding(line), container_(container) {}

void LineBinding::propertyChanged(Property /*p*/) {
    if (container_) container_->update();
}

void LineBinding::refreshAll() { propertyChanged(Property::drawing); }

}  // namespace platform::qt
