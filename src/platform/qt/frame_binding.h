#pragma once

#include "platform/controls.h"
#include "platform/qt/binding.h"

namespace platform::qt {

// A frame: a captioned etched border around its controls, which are placed relative to it.
class FrameBinding : public WidgetBinding {
public:
    FrameBinding(Frame& frame, QWidget* parent);
    Frame& frame() const { return frame_; }

protected:
    void refresh(Property p) override;

private:
    Frame& frame_;
};

}  // namespace platform::qt
