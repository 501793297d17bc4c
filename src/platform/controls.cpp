/*
 * Implements the concrete controls on top of Control. Each setter updates its field and notifies
 * the view. Controls that hold a value also run their reaction through fire: Change for text and
 * scroll values, Click for options, check boxes and list choices. Text boxes and combos count
 * selection in characters and turn it into UTF-8 byte offsets only when they splice text. Option
 * buttons use their parent container as their group. Lines keep their end points and give the
 * control the bounding box as its geometry.
 */
#include "platform/controls.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/form.h"
#include "platform/number_text.h"
#include "platform/runtime.h"
#include "platform/utf8.h"

namespace platform {
namespace {

// Keeps start within [0, length] and count within what follows it. With length 5: start 7, count 3
// becomes 5, 0; start 2, count 10 becomes 2, 3.
void clampSelection(int length, int& start, int& count) {
    start = std::clamp(start, 0, length);
    count = std::clamp(count, 0, length - start);
}

// start and count are characters; utf8::offset turns them into byte positions, so the splice falls
// on character boundaries.
std::string spliceSelection(const std::string& text, int start, int count, const std::string& s) {
    const std::size_t from = utf8::offset(text, start);
    const std::size_t to = utf8::offset(text, start + count);
    return text.substr(0, from) + s + text.substr(to);
}

constexpr std::size_t kFirstItems = 32;

}  // namespace

// ---- TextBox

TextBox::TextBox(Container& parent, const KeptText::Source& name, Rect r)
    : Control(parent, ControlKind::textBox, name, r) {
    // Text boxes start white instead of the form's back colour that Control copied.
    setBackColor(kWhite);
}

void TextBox::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    // Marks the cached number stale, so plainNumber() reads the new text at its next call.
    plainNumberRead_ = false;
    // Any new text drops the selection to an empty caret at the start.
    selStart_ = 0;
    selLength_ = 0;
    notify(Property::text);
    fire(onChange);
}

// A const method that fills the mutable cache.
void TextBox::readPlainNumber() const {
    plainNumber_ = readPlainDecimal(text_);
    plainNumberRead_ = true;
}

int TextBox::length() const { return utf8::length(text_); }

// The length is zeroed before clamping, so a start past the end lands at the end with nothing
// selected.
void TextBox::setSelStart(int start) {
    selStart_ = start;
    selLength_ = 0;
    clampSelection(length(), selStart_, selLength_);
    notify(Property::selection);
}

// Keeps the start and trims the count to what remains after it.
void TextBox::setSelLength(int count) {
    selLength_ = count;
    clampSelection(length(), selStart_, selLength_);
    notify(Property::selection);
}

void TextBox::selectAll() {
    selStart_ = 0;
    selLength_ = length();
    notify(Property::selection);
}

std::string TextBox::selectedText() const { return utf8::mid(text_, selStart_, selLength_); }

// The caret lands after the inserted text. For "abcd" with selection 1, 2, replacing with "X"
// gives "aXd" and caret 2.
void TextBox::replaceSelection(const std::string& s) {
    std::string next = spliceSelection(text_, selStart_, selLength_, s);
    const int caret = selStart_ + utf8::length(s);
    // Replacing a selection with the same text, such as "b" over "b", only moves the caret and
    // runs no Change.
    if (next == text_) {
        selStart_ = caret;
        selLength_ = 0;
        notify(Property::selection);
        return;
    }
    // Writes the fields directly rather than calling setText, which would put the selection back
    // to 0.
    text_ = std::move(next);
    plainNumberRead_ = false;
    selStart_ = caret;
    selLength_ = 0;
    notify(Property::text);
    fire(onChange);
}

void TextBox::setBorderStyle(BorderStyle b) {
    if (b == borderStyle_) return;
    borderStyle_ = b;
    notify(Property::borderStyle);
}

void TextBox::setAlignment(Alignment a) {
    alignment_ = a;
    notify(Property::alignment);
}

void TextBox::setImeMode(ImeMode m) {
    imeMode_ = m;
    notify(Property::imeMode);
}

// ---- Label

Label::Label(Container& parent, const KeptText::Source& name, Rect r, const KeptText::Source& caption)
    : Control(parent, ControlKind::label, name, r), caption_(caption) {}

void Label::setCaption(std::string c) {
    // Compares before assigning, so an unchanged caption is not copied into the kept text.
    if (caption_.view() == c) return;
    caption_.assign(std::move(c));
    notify(Property::text);
}

void Label::setAlignment(Alignment a) {
    alignment_ = a;
    notify(Property::alignment);
}

void Label::setBorderStyle(BorderStyle b) {
    borderStyle_ = b;
    notify(Property::borderStyle);
}

void Label::setTransparent(bool on) {
    // Transparency is refreshed as a colour change.
    transparent_ = on;
    notify(Property::colors);
}

// ---- OptionButton

OptionButton::OptionButton(Container& parent, const KeptText::Source& name, Rect r,
                           const KeptText::Source& caption)
    : Control(parent, ControlKind::optionButton, name, r), caption_(caption) {}

void OptionButton::setCaption(std::string c) {
    caption_.assign(std::move(c));
    notify(Property::text);
}

// Switching off only notifies. Switching on clears the other options of the same container by
// writing their fields directly, so they run no Click; only this button fires.
void OptionButton::setValue(bool on) {
    if (on == value_) return;
    value_ = on;
    notify(Property::value);
    if (!on) return;
    // The group is the container: the others are switched off silently.
    for (Control* c : parent().children()) {
        if (c != this && c->kind() == ControlKind::optionButton) {
            auto* other = static_cast<OptionButton*>(c);
            if (other->value_) {
                other->value_ = false;
                other->notify(Property::value);
            }
        }
    }
    fire(onClick);
}

// ---- CheckBox

CheckBox::CheckBox(Container& parent, const KeptText::Source& name, Rect r, const KeptText::Source& caption)
    : Control(parent, ControlKind::checkBox, name, r), caption_(caption) {}

void CheckBox::setCaption(std::string c) {
    caption_.assign(std::move(c));
    notify(Property::text);
}

// Any int is stored; Click runs for changes from code as well as from a person.
void CheckBox::setValue(int v) {
    if (v == value_) return;
    value_ = v;
    notify(Property::value);
    fire(onClick);
}

// ---- ComboBox

ComboBox::ComboBox(Container& parent, const KeptText::Source& name, Rect r, Style style)
    : Control(parent, ControlKind::comboBox, name, r), style_(style) {
    setBackColor(kWhite);
}

void ComboBox::addItem(std::string s) {
    // A list is filled an item at a time, most with a few dozen items: room for those at once.
    if (items_.capacity() == 0) items_.reserve(kFirstItems);
    items_.push_back(std::move(s));
    notify(Property::list);
}

// Resets the choice to -1 and the text, but runs neither Click nor Change.
void ComboBox::clear() {
    items_.clear();
    listIndex_ = -1;
    text_.clear();
    selStart_ = selLength_ = 0;
    notify(Property::list);
}

// Valid indexes are -1 through listCount() - 1. With 3 items, 3 throws, naming the combo, and -1
// empties the text. A choice copies its item into the text and runs Click, not Change.
void ComboBox::setListIndex(int index) {
    if (index < -1 || index >= listCount()) throw std::out_of_range("list index out of range: " + name());
    if (index == listIndex_) return;
    listIndex_ = index;
    text_ = index < 0 ? std::string() : items_[static_cast<std::size_t>(index)];
    selStart_ = selLength_ = 0;
    notify(Property::value);
    fire(onClick);
}

// Any typed text drops the list choice to -1, even when it matches an item.
void ComboBox::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    listIndex_ = -1;
    selStart_ = selLength_ = 0;
    notify(Property::value);
    fire(onChange);
}

void ComboBox::setImeMode(ImeMode m) {
    imeMode_ = m;
    notify(Property::imeMode);
}

// Same rules as TextBox::setSelStart, measured on the combo's edit text.
void ComboBox::setSelStart(int start) {
    selStart_ = start;
    selLength_ = 0;
    clampSelection(utf8::length(text_), selStart_, selLength_);
    notify(Property::selection);
}

void ComboBox::setSelLength(int count) {
    selLength_ = count;
    clampSelection(utf8::length(text_), selStart_, selLength_);
    notify(Property::selection);
}

// Unlike TextBox, this goes through setText, which resets the list index and selection and runs
// Change. The caret is worked out before that call and put back afterwards.
void ComboBox::replaceSelection(const std::string& s) {
    const int caret = selStart_ + utf8::length(s);
    std::string next = spliceSelection(text_, selStart_, selLength_, s);
    if (next != text_) {
        setText(std::move(next));
    }
    // Clamps the caret to the new text length.
    selStart_ = std::min(caret, utf8::length(text_));
    selLength_ = 0;
    notify(Property::selection);
}

// ---- CommandButton

CommandButton::CommandButton(Container& parent, const KeptText::Source& name, Rect r,
                             const KeptText::Source& caption)
    : Control(parent, ControlKind::commandButton, name, r), caption_(caption) {}

void CommandButton::setCaption(std::string c) {
    caption_.assign(std::move(c));
    notify(Property::text);
}

// ---- Frame

Frame::Frame(Container& parent, const KeptText::Source& name, Rect r, const KeptText::Source& caption)
    : Control(parent, ControlKind::frame, name, r), caption_(caption) {}

void Frame::setCaption(std::string c) {
    caption_.assign(std::move(c));
    notify(Property::text);
}

void Frame::setBorderStyle(BorderStyle b) {
    borderStyle_ = b;
    notify(Property::borderStyle);
}

// ---- Line

namespace {
// For (100, 50) to (20, 80), this gives left 20, top 50, width 80 and height 30.
Rect boundsOf(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
}
}  // namespace

Line::Line(Container& parent, const KeptText::Source& name, int x1, int y1, int x2, int y2)
    : Control(parent, ControlKind::line, name, boundsOf(x1, y1, x2, y2)),
      x1_(x1),
      y1_(y1),
      x2_(x2),
      y2_(y2) {}

// setGeometry notifies only if the bounds change, so drawing is always notified: swapping the ends
// or taking the other diagonal keeps the same box.
void Line::setPoints(int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    setGeometry(boundsOf(x1, y1, x2, y2));
    notify(Property::drawing);
}

void Line::setBorderWidth(int w) {
    borderWidth_ = w;
    notify(Property::drawing);
}

void Line::setLineStyle(int s) {
    lineStyle_ = s;
    notify(Property::drawing);
}

// ---- ScrollBar

ScrollBar::ScrollBar(Container& parent, const KeptText::Source& name, Rect r, Orientation o)
    : Control(parent, ControlKind::scrollBar, name, r), orientation_(o) {}

// Only setValue clamps against the range; the stored value is left as it is here.
void ScrollBar::setRange(int min, int max) {
    min_ = min;
    max_ = max;
    notify(Property::value);
}

void ScrollBar::setSteps(int small, int large) {
    smallChange_ = small;
    largeChange_ = large;
    notify(Property::value);
}

void ScrollBar::setValue(int v) {
    // The ends are ordered first, so a reversed range works. With min 10, max 0 and v 15, v
    // becomes 10.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (v == value_) return;
    value_ = v;
    notify(Property::value);
    fire(onChange);
}

// ---- MenuItem

MenuItem::MenuItem(Container& parent, const KeptText::Source& name, std::string_view caption, MenuItem* menu)
    : Control(parent, ControlKind::menuItem, name, {}), caption_(caption), menu_(menu) {
    // Joins the parent menu's item list; with no menu, the item belongs directly to the menu bar.
    if (menu_) menu_->items_.push_back(this);
}

void MenuItem::setCaption(std::string c) {
    caption_ = std::move(c);
    notify(Property::text);
}

// ---- Toolbar

Toolbar::Toolbar(Container& parent, const KeptText::Source& name, Rect r)
    : Control(parent, ControlKind::toolbar, name, r) {}

void Toolbar::addButton(Button b) {
    buttons_.push_back(std::move(b));
    notify(Property::buttons);
}

const Toolbar::Button& Toolbar::button(int index) const {
    // Buttons are numbered from 1; 0 or any index above buttonCount() makes at() throw
    // std::out_of_range.
    return buttons_.at(static_cast<std::size_t>(index - 1));
}

void Toolbar::setButtonEnabled(int index, bool on) {
    auto& b = buttons_.at(static_cast<std::size_t>(index - 1));
    // An unchanged state returns early, so the toolbar is not redrawn.
    if (b.enabled == on) return;
    b.enabled = on;
    notify(Property::buttons);
}

}  // namespace platform
