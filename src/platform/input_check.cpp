/*
 * Implements the input checks: each check returns an empty optional when the box passes and a
 * Refusal otherwise, and the first* helpers return the first refusal in the given order. Numbers
 * are read from the box's plainNumber when it has one, and otherwise by parsing the whole text.
 * present is the only function here that acts on the UI.
 */
#include "platform/input_check.h"

#include "platform/calc_error.h"
#include "platform/checked.h"
#include "platform/controls.h"
#include "platform/number_text.h"
#include "platform/text_behaviour.h"

namespace platform {

void present(Ui& ui, const Refusal& refusal) {
    ui.messageBox(refusal.message, refusal.style, refusal.title);
    // `then` runs after the message box call and before the focus moves, so it can switch an
    // option on before the field is focused.
    if (refusal.then) refusal.then();
    if (!refusal.focus) return;
    refusal.focus->setFocus();
    // Only text boxes get a caret; other controls just receive the focus.
    if (refusal.focus->kind() != ControlKind::textBox) return;
    auto& box = static_cast<TextBox&>(*refusal.focus);
    switch (refusal.caret) {
        case Caret::atStart: box.setSelStart(0); break;
        case Caret::wholeText: selectAllText(box); break;
        case Caret::unchanged: break;
    }
}

bool Range::holds(double value) const {
    const bool aboveLow = lowIncluded ? value >= low : value > low;
    // Without an upper bound even a number beyond any field passes: its reading names the error.
    const bool belowHigh = highIncluded ? value <= high : value < high;
    // With kFrictionAngle (0 included, 90 not), 0 and 89.9 pass and 90 fails; with kPositive, 0
    // fails because the low bound is excluded.
    return aboveLow && (high == std::numeric_limits<double>::infinity() || belowHigh);
}

std::string Range::message() const {
    const std::string from = formatNumber(low, "0.###");
    std::string bounds;
    if (high == std::numeric_limits<double>::infinity()) {
        bounds = from + (lowIncluded ? "以上の" : "より大きい");
    } else {
        // Each bound picks its wording from whether it is included, so an excluded low and an
        // excluded high give "を超え" and "未満の".
        bounds = from + (lowIncluded ? "以上" : "を超え") + formatNumber(high, "0.###") +
                 (highIncluded ? "以下の" : "未満の");
    }
    return bounds + "数値を入力してください。";
}

std::optional<double> typedNumber(const TextBox& box) {
    if (const std::optional<double>& plain = box.plainNumber()) return plain;
    return readWholeTypedNumber(box.text());
}

// An empty box, or text that is no number, counts as 0.
float typedValue(const TextBox& box) { return typedValue(typedNumber(box).value_or(0)); }

float typedValue(double value) {
    try {
        return toSingle(value);
    } catch (const CalcError&) {
        // When toSingle throws CalcError, the sign of the double picks which infinity is returned.
        return value < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    }
}

bool emptyOrZero(const TextBox& box) { return box.text().empty() || box.text() == "0"; }

Refusal inputError(std::string message, Control* focus) {
    Refusal refusal;
    refusal.message = std::move(message);
    refusal.focus = focus;
    return refusal;
}

namespace {

Refusal notANumber(TextBox& box) {
    Refusal refusal = inputError(kNotANumber, &box);
    refusal.caret = Caret::wholeText;
    return refusal;
}

}  // namespace

std::optional<Refusal> refuseNonNumber(TextBox& box) {
    // An empty box passes here; requireNumber adds the check for emptiness.
    if (box.text().empty() || typedNumber(box)) return std::nullopt;
    return notANumber(box);
}

std::optional<Refusal> requireNumber(TextBox& box, std::string missing) {
    if (box.text().empty()) return inputError(std::move(missing), &box);
    return refuseNonNumber(box);
}

std::optional<Refusal> refuseOutside(TextBox& box, const Range& range) {
    const std::optional<double> value = typedNumber(box);
    if (!value || range.holds(*value)) return std::nullopt;
    return inputError(range.message(), &box);
}

std::optional<Refusal> refuseNonNumberOrOutside(TextBox& box, const Range& range) {
    const std::optional<double> value = typedNumber(box);
    // The text is read once: having no number is a refusal only when the box is not empty, and
    // otherwise the range decides.
    if (!value) return box.text().empty() ? std::nullopt : std::optional<Refusal>(notANumber(box));
    if (range.holds(*value)) return std::nullopt;
    return inputError(range.message(), &box);
}

Required::Required(ComboBox& list, const char* missing) : list_(&list), missing_(missing) {}

std::optional<Refusal> Required::refusal() const {
    // Only the emptiness of the text is checked; whether it matches a list entry is not.
    if (list_->text().empty()) return inputError(missing_, list_);
    return std::nullopt;
}

std::optional<Refusal> firstNonNumber(std::initializer_list<TextBox*> boxes) {
    // The list is viewed as a span, so both overloads run the same loop.
    return firstNonNumber(std::span(boxes.begin(), boxes.size()));
}

std::optional<Refusal> firstNonNumber(std::span<TextBox* const> boxes) {
    for (TextBox* box : boxes) {
        if (auto refusal = refuseNonNumber(*box)) return refusal;
    }
    return std::nullopt;
}

std::optional<Refusal> firstOutside(std::initializer_list<BoxRange> boxes) {
    return firstOutside(std::span(boxes.begin(), boxes.size()));
}

std::optional<Refusal> firstOutside(std::span<const BoxRange> boxes) {
    for (const BoxRange& b : boxes) {
        if (auto refusal = refuseOutside(*b.box, b.range)) return refusal;
    }
    return std::nullopt;
}

}  // namespace platform
