/*
 * Forwards each drawing call to the page recorder and then tells the window which property
 * changed: drawing for anything that alters the display list or the scale, colours for opacity.
 */
#include "platform/canvas.h"

#include <cstddef>
#include <utility>

namespace platform {

Canvas::Canvas(Container& parent, const KeptText::Source& name, Rect r, DrawState start)
    : Control(parent, ControlKind::canvas, name, r), recorder_(start) {}

void Canvas::setScale(double width, double height) {
    scaleWidth_ = width;
    scaleHeight_ = height;
    notify(Property::drawing);
}

void Canvas::setOpaque(bool on) {
    opaque_ = on;
    notify(Property::colors);
}

void Canvas::clear() {
    recorder_.clear();
    notify(Property::drawing);
}

void Canvas::line(double x1, double y1, double x2, double y2) {
    recorder_.line(x1, y1, x2, y2);
    notify(Property::drawing);
}

void Canvas::draw(DisplayList page) {
    // The list's size is compared before and after, so a page that adds nothing to the list causes
    // no repaint.
    const std::size_t before = recorder_.displayList().size();
    recorder_.draw(std::move(page));
    // One repaint for the whole page, not one for each of its statements.
    if (recorder_.displayList().size() != before) notify(Property::drawing);
}

// As in draw, the window is told only when the list changed size.
void Canvas::drawRecorded(DisplayList page, std::size_t beeps) {
    const std::size_t before = recorder_.displayList().size();
    recorder_.drawRecorded(std::move(page), beeps);
    if (recorder_.displayList().size() != before) notify(Property::drawing);
}

// Printed items always notify, even if they leave the list as it was.
void Canvas::printItems(std::span<const std::string_view> items) {
    recorder_.print(items);
    notify(Property::drawing);
}

}  // namespace platform
