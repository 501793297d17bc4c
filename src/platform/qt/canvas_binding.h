#pragma once

#include <QWidget>

#include "platform/canvas.h"
#include "platform/qt/binding.h"

namespace platform::qt {

// A drawing surface: paints the canvas's display list at its twips place, in the control's face,
// over what lies beneath it (a form's own lines show through a sketch drawn on the form).
class CanvasBinding : public WidgetBinding {
public:
    CanvasBinding(Canvas& canvas, QWidget* parent);

protected:
    void refresh(Property p) override;
    void applyColors() override;

private:
    Canvas& canvas_;
    QWidget* widget_ = nullptr;
};

}  // namespace platform::qt
