/*
 * Implements the base control. The constructor joins the control to its parent's children list and
 * takes the form's back colour and the parent's default font. Most setters store a changed value
 * and call notify, which tells the attached view which Property to refresh. Visibility,
 * reachability and focus look up through enclosing frames to the form. fire passes a handler to
 * the runtime only once the form is loaded, so no reaction runs while controls are being built.
 */
#include "platform/control.h"

#include "platform/form.h"
#include "platform/runtime.h"

namespace platform {

namespace {

constexpr std::size_t kFirstChildren = 32;

}  // namespace

// form_ and parent_ are references, so the container and its form must outlive every control built
// in them.
Control::Control(Container& parent, ControlKind kind, const KeptText::Source& name, Rect geometry)
    : form_(parent.containerForm()),
      parent_(parent),
      kind_(kind),
      name_(name),
      geometry_(geometry),
      backColor_(form_.backColor()),
      font_(parent.defaultFont()) {
    // A form holds dozens of controls: room for those at once rather than growing from one.
    if (parent.children_.capacity() == 0) parent.children_.reserve(kFirstChildren);
    // Children are listed in creation order; option groups and other walks over a container see
    // them in that order.
    parent.children_.push_back(this);
}

// Runs in the base destructor, after any derived part of the control has already been destroyed.
Control::~Control() { form_.runtime().controlDestroyed(*this); }

Runtime& Control::runtime() const { return form_.runtime(); }

void Control::setGeometry(const Rect& r) {
    // An unchanged rectangle returns early, so the view is not asked to redraw for nothing.
    if (r == geometry_) return;
    geometry_ = r;
    notify(Property::geometry);
}

void Control::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    notify(Property::enabled);
}

void Control::setVisible(bool on) {
    if (on == visible_) return;
    visible_ = on;
    notify(Property::visible);
}

// A visible control inside a hidden frame is not showing; the recursion stops at the form, whose
// own visibility decides.
bool Control::isShowing() const {
    if (!visible_) return false;
    if (Control* frame = parent_.asControl()) return frame->isShowing();
    return form_.visible();
}

// There is no equality check here, so setTabOrder always notifies every control it numbers.
void Control::setTabIndex(int v) {
    tabIndex_ = v;
    notify(Property::tabIndex);
}

void setTabOrder(std::initializer_list<Control*> order) {
    setTabOrder(std::span(order.begin(), order.size()));
}

// For example, {a, b, c} gives a 0, b 1 and c 2.
void setTabOrder(std::span<Control* const> order) {
    int index = 0;
    for (Control* c : order) c->setTabIndex(index++);
}

void Control::setForeColor(Color c) {
    if (c == foreColor_) return;
    foreColor_ = c;
    notify(Property::colors);
}

void Control::setBackColor(Color c) {
    if (c == backColor_) return;
    backColor_ = c;
    notify(Property::colors);
}

void Control::setFont(const Font& f) {
    if (f == font_) return;
    font_ = f;
    notify(Property::font);
}

// Goes through setFont, so setting the size the font already has does not notify.
void Control::setFontSize(double size) {
    Font f = font_;
    f.size = size;
    setFont(f);
}

void Control::setToolTip(std::string t) {
    toolTip_ = std::move(t);
    notify(Property::toolTip);
}

bool Control::isReachable() const {
    if (!isShowing()) return false;
    // Climbs from this control through each enclosing frame; isShowing has already checked
    // visibility, so only the enabled flags are left.
    for (const Control* c = this; c; c = c->parent_.asControl()) {
        if (!c->enabled_) return false;
    }
    return true;
}

bool Control::canFocus() const {
    // Only input kinds can take the focus; labels, frames, lines, canvases, menu items and
    // toolbars never do.
    switch (kind_) {
        case ControlKind::textBox:
        case ControlKind::optionButton:
        case ControlKind::checkBox:
        case ControlKind::comboBox:
        case ControlKind::commandButton:
        case ControlKind::scrollBar: break;
        default: return false;
    }
    return isReachable();
}

void Control::setFocus() {
    if (canFocus()) runtime().moveFocus(*this);
}

bool Control::hasFocus() const { return runtime().focusedControl() == this; }

// Does nothing until a view is attached.
void Control::notify(Property p) const {
    if (view_) view_->propertyChanged(p);
}

void Control::fire(const Handler& h) const {
    // An empty handler is skipped, as is any handler while the form is not yet loaded.
    if (h && form_.loaded_) runtime().react(form_, h);
}

}  // namespace platform
