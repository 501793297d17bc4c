#pragma once

// The input boxes of a screen mostly behave alike: the whole text selected on gaining the focus and
// on a click, a double click placing the caret, Enter moving the focus along a chain, and a click or
// any key withdrawing the results that the box's value feeds. A screen writes that as one table,
// a row per box, declared after the controls and the handlers:
//
//     platform::BoxRules boxRules{{
//         // box   caret  Enter moves to  withdraws
//         {Text2,  10,    text3,          [this] { fullReset(); }},
//     }};
//
// A handler the box has of its own (declared with HANDLER) runs before the row's behaviour.

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "platform/control.h"

namespace platform {

class TextBox;

// Where Enter moves the focus: a control, one chosen when the key comes, or nowhere (the box's own
// handler then deals with Enter).
class NextInput {
public:
    NextInput() = default;
    NextInput(Control& next) : fixed_(&next) {}
    template <class F>
    requires std::is_invocable_r_v<Control&, F> NextInput(F choose) : choose_(std::move(choose)) {}
    explicit operator bool() const { return fixed_ || choose_; }
    Control& operator()() const { return fixed_ ? *fixed_ : choose_(); }

private:
    Control* fixed_ = nullptr;
    std::function<Control&()> choose_;
};

struct BoxRule {
    TextBox& box;
    // A double click selects from this character to the end (see doubleClickCaret).
    int caret;
    NextInput next;
    // Runs after a click has selected the text, and after every key press; empty: nothing.
    Handler withdraw;
};

// Connects each row's behaviour to its box, after any handler of the box's own.
class BoxRules {
public:
    BoxRules(std::initializer_list<BoxRule> rules);
};

}  // namespace platform
