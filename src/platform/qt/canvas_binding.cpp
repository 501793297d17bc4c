/*
 * Binds a Canvas to a plain widget that paints the canvas's display list, mapping its scale width
 * and height onto the widget's rectangle; only a change of the drawing schedules a repaint.
 */
#include "platform/qt/canvas_binding.h"

#include <QPainter>

#include "platform/qt/page_painter.h"

namespace platform::qt {
namespace {

class CanvasWidget : public QWidget {
public:
    CanvasWidget(const Canvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QSizeF extent(canvas_.scaleWidth(), canvas_.scaleHeight());
        paintDisplayList(painter, canvas_.displayList(), QRectF(rect()), extent, canvas_.font().name);
    }

private:
    const Canvas& canvas_;
};

}  // namespace

CanvasBinding::CanvasBinding(Canvas& canvas, QWidget* parent) : WidgetBinding(canvas), canvas_(canvas) {
    widget_ = new CanvasWidget(canvas, parent);
    setWidget(widget_);
}

void CanvasBinding::refresh(Property p) {
    if (p == Property::drawing) widget_->update();
}

void CanvasBinding::applyColors() {
    WidgetBinding::applyColors();
    // A canvas that is not opaque leaves its background unfilled, so what lies beneath the widget
    // shows through the drawing.
    widget_->setAutoFillBackground(canvas_.opaque());
}

}  // namespace platform::qt
