#pragma once

#include <QScrollBar>

#include "platform/controls.h"
#include "platform/qt/binding.h"

namespace platform::qt {

// A scroll bar: the person's new value (on release of a dragged thumb, as the core's Change
// expects) is set on the control as one step.
class ScrollBinding : public WidgetBinding {
public:
    ScrollBinding(ScrollBar& bar, QWidget* parent);

protected:
    void refresh(Property p) override;

private:
    void moved(int value);
    ScrollBar& bar_;
    QScrollBar* widget_ = nullptr;
};

}  // namespace platform::qt
