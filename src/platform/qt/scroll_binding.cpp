/*
 * Binds a ScrollBar control to a QScrollBar: refresh copies the control's range, steps and value
 * into the widget, and moved sends the person's move to the control.
 */
#include "platform/qt/scroll_binding.h"

#include <QSignalBlocker>

#include "platform/form.h"
#include "platform/input.h"
#include "platform/runtime.h"

namespace platform::qt {

ScrollBinding::ScrollBinding(ScrollBar& bar, QWidget* parent) : WidgetBinding(bar), bar_(bar) {
    widget_ = new QScrollBar(
        bar.orientation() == ScrollBar::Orientation::horizontal ? Qt::Horizontal : Qt::Vertical, parent);
    widget_->setTracking(false);
    setWidget(widget_);
    connect(widget_, &QScrollBar::valueChanged, this, [this](int value) { moved(value); });
}

void ScrollBinding::refresh(Property p) {
    if (p != Property::value) return;
    // Blocked so that setting the range or value does not come back through moved.
    const QSignalBlocker block(widget_);
    widget_->setRange(bar_.min(), bar_.max());
    widget_->setSingleStep(bar_.smallChange());
    widget_->setPageStep(bar_.largeChange());
    widget_->setValue(bar_.value());
}

void ScrollBinding::moved(int value) {
    ScrollBar& bar = bar_;
    // An unreachable bar gets no move and is only reset to its own value; a move that was sent is
    // shown again as the control kept it, unless act returns false.
    if (input::reachable(bar) && !act([&bar, value] { input::scroll(bar, value); })) return;
    refresh(Property::value);  // the value the core kept
}

}  // namespace platform::qt
