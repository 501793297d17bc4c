/*
 * Keeps a form's window state and reports changes: caption, position and visibility changes are
 * sent to the attached view, and show and hide also inform the runtime. Controls are found by a
 * depth-first walk that descends only into frames. The menu bar comes from the form's direct
 * children alone.
 */
#include "platform/form.h"

#include "platform/controls.h"
#include "platform/runtime.h"

namespace platform {

Form::Form(Runtime& runtime, std::string name, int clientWidth, int clientHeight)
    : runtime_(runtime),
      name_(std::move(name)),
      clientWidth_(clientWidth),
      clientHeight_(clientHeight),
      backColor_(kButtonFace) {}

Form::~Form() = default;

// Without an attached view, changes are only stored.
void Form::notify(FormProperty p) const {
    if (view_) view_->formChanged(p);
}

void Form::setCaption(std::string c) {
    caption_ = std::move(c);
    notify(FormProperty::caption);
}

void Form::setLeft(int v) {
    left_ = v;
    notify(FormProperty::geometry);
}

void Form::setTop(int v) {
    top_ = v;
    notify(FormProperty::geometry);
}

void Form::show() {
    // Told even when already visible: showing brings the window to the front.
    visible_ = true;
    notify(FormProperty::shown);
    runtime_.formShown(*this);
}

void Form::showModal() {
    modal_ = true;
    visible_ = true;
    notify(FormProperty::shown);
    runtime_.runModal(*this);
}

void Form::hide() {
    // The view hears of hiding only when the form was visible, but the runtime is told on every
    // call.
    if (visible_) {
        visible_ = false;
        notify(FormProperty::hidden);
    }
    runtime_.formHidden(*this);
}

std::vector<Control*> Form::allControls() const {
    std::vector<Control*> out;
    std::vector<const Container*> stack{this};
    // Depth-first keeps declaration order within each container.
    std::function<void(const Container&)> walk = [&](const Container& c) {
        for (Control* child : c.children()) {
            out.push_back(child);
            // Only frames are descended into: a button, then a frame holding two boxes, gives
            // button, frame, box 1, box 2.
            if (child->kind() == ControlKind::frame) walk(static_cast<const Frame&>(*child));
        }
    };
    walk(*this);
    return out;
}

Control* Form::findControl(const std::string& name) const {
    for (Control* c : allControls()) {
        if (c->name() == name) return c;
    }
    return nullptr;
}

std::vector<MenuItem*> Form::menuBar() const {
    std::vector<MenuItem*> out;
    for (Control* c : children()) {
        if (c->kind() == ControlKind::menuItem) {
            auto* item = static_cast<MenuItem*>(c);
            // Items that have a parent menu are entries of a submenu and are left out.
            if (!item->menu()) out.push_back(item);
        }
    }
    return out;
}

}  // namespace platform
