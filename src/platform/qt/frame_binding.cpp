/*
 * Draws a frame control. FrameBinding creates a FrameWidget that holds a QPointer back to it. On
 * each paint the widget draws the etched border and caption when the border style is fixedSingle,
 * then the lines that belong to the frame. A change of text or border style only schedules a
 * repaint.
 */
#include "platform/qt/frame_binding.h"

#include <QPainter>
#include <QPointer>
#include <QWidget>

#include "platform/qt/convert.h"
#include "platform/qt/lines.h"

namespace platform::qt {
namespace {

class FrameWidget : public QWidget {
public:
    FrameWidget(QWidget* parent, FrameBinding* binding) : QWidget(parent), binding_(binding) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (!binding_) return;
        const Frame& frame = binding_->frame();
        QPainter painter(this);
        if (frame.borderStyle() == BorderStyle::fixedSingle) paintBorder(painter, frame);
        paintLines(painter, frame);
    }

private:
    void paintBorder(QPainter& painter, const Frame& frame) {
        const QFontMetrics metrics(font());
        const QString caption = withoutMnemonic(qs(frame.caption()));
        // The box starts half a text line down, so the border runs through the middle of the
        // caption: a line height of 16 puts its top edge at y = 8.
        const int top = metrics.height() / 2;
        const QRect box = rect().adjusted(0, top, -1, -1);
        // An etched line: dark, with a light one beside it.
        painter.setPen(palette().color(QPalette::Light));
        // The light rectangle is offset by one pixel and drawn first, and the dark one over it, so
        // the light shows only on the lower right of each edge.
        painter.drawRect(box.translated(1, 1));
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(box);
        if (caption.isEmpty()) return;
        // Starts 8 pixels in, with 2 pixels of room each side of the centred text.
        const QRect text(8, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
        // Filling with the window colour wipes out the border where the caption sits.
        painter.fillRect(text, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(text, Qt::AlignCenter, caption);
    }

    QPointer<FrameBinding> binding_;
};

}  // namespace

FrameBinding::FrameBinding(Frame& frame, QWidget* parent) : WidgetBinding(frame), frame_(frame) {
    setWidget(new FrameWidget(parent, this));
}

void FrameBinding::refresh(Property p) {
    // Other properties change nothing that this widget paints itself.
    if (p == Property::text || p == Property::borderStyle) widget()->update();
}

}  // namespace platform::qt
