#pragma once

// The checks a command makes of what is typed before it computes: a required box is filled, a box
// holds wholly a number, and the number lies where the quantity can. A command's checks run in a
// fixed order and the first that fails is its refusal. Check functions return it as data without
// touching anything, so that the command shows it (present) and a project file can be held to the
// same checks.

#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include "platform/caret.h"
#include "platform/ui.h"

namespace platform {

class ComboBox;
class Control;
class TextBox;

inline constexpr const char* kNotANumber = "数値を入力してください。";

// The first input a command refuses: the message box it shows and where the engineer fixes it.
struct Refusal {
    std::string message;
    // Gets the focus after the message; none leaves the focus where it is.
    Control* focus = nullptr;
    Caret caret = Caret::atStart;
    std::string title = kErrorTitle;
    int style = msg::kOkOnly | msg::kDefaultButton2;
    // What the command does besides, after the message and before the focus moves (an option
    // switched on, a dialog opened); empty for most.
    std::function<void()> then;
};

// Shows the message, runs `then`, moves the focus and places the caret.
void present(Ui& ui, const Refusal& refusal);

// The values a quantity can take: from `low` (included or not) up to `high` (reached or not).
struct Range {
    double low = 0;
    bool lowIncluded = true;
    double high = std::numeric_limits<double>::infinity();
    bool highIncluded = false;

    bool holds(double value) const;
    // "0以上の数値を入力してください。", "0以上90未満の数値を入力してください。",
    // "0を超え1.1以下の数値を入力してください。" and the like.
    std::string message() const;
};

// Lengths, weights, strengths, coefficients that cannot be negative.
inline constexpr Range kNotNegative{};
// Quantities that cannot be 0 either (a stem width, an earth pressure coefficient).
inline constexpr Range kPositive{0, false};
// Friction angles: 90° has no tangent.
inline constexpr Range kFrictionAngle{0, true, 90};
// A ground surface may fall away from the wall but never stand vertical.
inline constexpr Range kSlopeAngle{-90, false, 90};
// The vertical seismic coefficient: 1 - Kv divides.
inline constexpr Range kBelowOne{0, true, 1};

// The number a box holds wholly (blanks around it allowed); none for an empty box or other text.
std::optional<double> typedNumber(const TextBox& box);
// The number a box holds as a 4-byte field stores it, for the conditions of the checks: 0 for an
// empty box or other text, an infinity of its sign beyond the float range.
float typedValue(const TextBox& box);
// The same of a number already read from a box.
float typedValue(double number);

// A box left empty or holding exactly "0": the text is compared, so "0.0" or " 0" is neither.
bool emptyOrZero(const TextBox& box);

// An input error on a control: `message`, then the focus on `focus` (none: unchanged) with the
// caret before the first character of a text box.
Refusal inputError(std::string message, Control* focus = nullptr);

// A box whose text is not empty and not wholly a number: "数値を入力してください。", with its whole
// text selected. An empty box passes.
std::optional<Refusal> refuseNonNumber(TextBox& box);
// An empty box: `missing` with the caret at the start; then a text that is no number, as above.
std::optional<Refusal> requireNumber(TextBox& box, std::string missing);
// A box holding a number outside `range`: the range's message with the caret at the start. An
// empty box or one that holds no number passes (their own checks come first).
std::optional<Refusal> refuseOutside(TextBox& box, const Range& range);
// refuseNonNumber, then refuseOutside, with the text read once for both.
std::optional<Refusal> refuseNonNumberOrOutside(TextBox& box, const Range& range);

// A list a command requires filled: the refusal when it is empty (its message, the focus on the
// list). The message is a text that lasts; the refusal is made only for an empty list.
class Required {
public:
    Required(ComboBox& list, const char* missing);

    std::optional<Refusal> refusal() const;

private:
    ComboBox* list_;
    const char* missing_;
};

// The first refusal of several boxes in their order.
std::optional<Refusal> firstNonNumber(std::span<TextBox* const> boxes);
std::optional<Refusal> firstNonNumber(std::initializer_list<TextBox*> boxes);
struct BoxRange {
    TextBox* box;
    Range range;
};
std::optional<Refusal> firstOutside(std::span<const BoxRange> boxes);
std::optional<Refusal> firstOutside(std::initializer_list<BoxRange> boxes);

}  // namespace platform
