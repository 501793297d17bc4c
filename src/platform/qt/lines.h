#pragma once

#include "platform/controls.h"
#include "platform/qt/binding.h"

class QPainter;
class QWidget;

namespace platform::qt {

// Draws the visible Line controls of a container on the widget that shows the container, each clear
// of the captions it would run through.
void paintLines(QPainter& painter, const Container& container);

// A line has no widget: its container's widget draws it, and repaints when the line changes.
class LineBinding : public ControlBinding {
public:
    LineBinding(Line& line, QWidget* container);
    void propertyChanged(Property p) override;
    void refreshAll() override;

private:
    QPointer<QWidget> container_;
};

}  // namespace platform::qt
