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
//
// A row may say more of its box, so that a screen names a box once: its input mode, the quantity
// its number is, the message when it is left empty, the values it may hold, the record field a run
// stores it in, its line in the screen's group of the project file. The screen's commands then ask
// the table for their lists instead of naming the boxes again.

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/control.h"
#include "platform/input_check.h"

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

// A text a row gives: fixed with the row, or chosen each time it is asked for (by the standard,
// say); none when neither.
class Wording {
public:
    Wording() = default;
    Wording(const char* fixed) : fixed_(fixed) {}
    template <class F>
    requires std::is_invocable_r_v<std::string, F> Wording(F choose) : choose_(std::move(choose)) {}
    explicit operator bool() const { return fixed_ || choose_; }
    std::string operator()() const { return fixed_ ? fixed_ : choose_(); }

private:
    const char* fixed_ = nullptr;
    std::function<std::string()> choose_;
};

struct BoxRule {
    TextBox& box;
    // A double click selects from this character to the end (see doubleClickCaret).
    int caret;
    NextInput next = {};
    // Runs after a click has selected the text, and after every key press; empty: nothing.
    Handler withdraw = {};
    // Set on the box when the table is made; none leaves the box's own.
    std::optional<ImeMode> ime = {};
    // The values the number may take; none: the table does not check it.
    std::optional<Range> range = {};
    // The number the box holds, as a message names it when it cannot be stored; none: the box holds
    // a text.
    Wording quantity = {};
    // The message when a command finds the box empty; none: the box may be left empty.
    Wording missing = {};
    // What the command does besides when it finds the box empty (the focus sent elsewhere, an
    // option switched on); empty: the focus goes to the box.
    std::function<void(Refusal&)> whenMissing = {};
    // Where a run stores what the box holds: a text, or a number read as `quantity`.
    std::variant<std::monostate, std::string*, float*> field = {};
    // Its line in the screen's group of the project file, from 0; none: not saved from the table.
    std::optional<int> fileLine = {};
    // Tab visits the rows in their order; false: the screen gives the box its place itself.
    bool inTabChain = true;

    // The box's text as its field stores it: its number, or a message naming `quantity`.
    float number() const;
    // Writes the box's text, or its number, into `field`.
    void store() const;
    // The box as a command asks for it: a number, or any text where the row has no quantity. The
    // refusal of an empty box is made only for one: most boxes are filled when a command asks.
    std::optional<Refusal> refusal() const;
};

// Connects each row's behaviour to its box, after any handler of the box's own, and answers for the
// lists a screen's commands walk: each in the order of the rows unless it says otherwise.
class BoxRules {
public:
    BoxRules(std::initializer_list<BoxRule> rules);
    // The boxes' handlers and the lists below point into the rows: a table stays where it was made.
    BoxRules(const BoxRules&) = delete;
    BoxRules& operator=(const BoxRules&) = delete;

    const BoxRule& of(const TextBox& box) const;
    // The boxes Tab visits, in that order.
    std::vector<Control*> tabChain() const;
    // The first refusal of the rows with a missing message, asked in their order (see refusal).
    std::optional<Refusal> firstMissing() const;
    // The rows with a missing message, for a command that asks more between them.
    std::vector<const BoxRule*> requiredRows() const;
    // The numbers a run reads (the rows with a range): those required, and those that may be empty.
    std::vector<TextBox*> requiredNumbers() const;
    std::vector<TextBox*> unrequiredNumbers() const;
    // The first box of a row with a range that holds a number outside it (see refuseOutside).
    std::optional<Refusal> firstOutside() const;
    // The ranges of some of the boxes, in the order given.
    std::vector<BoxRange> ranges(std::initializer_list<TextBox*> boxes) const;
    // The rows with a field in the order of the fields in their record, so that a run that stops on
    // a box has written the fields before that box's and no other.
    const std::vector<const BoxRule*>& inFieldOrder() const { return fieldOrder_; }
    // The boxes with a file line, in the order of their lines.
    const std::vector<TextBox*>& inFileOrder() const { return fileOrder_; }

private:
    std::vector<const BoxRule*> fieldOrder() const;
    std::vector<TextBox*> fileOrder() const;

    std::vector<BoxRule> rows_;
    // Worked out once: the rows and their fields and lines never change.
    std::vector<const BoxRule*> fieldOrder_;
    std::vector<TextBox*> fileOrder_;
};

}  // namespace platform
