#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/caret.h"

namespace platform {

class Control;

// A computation that cannot give a number: division by zero, an argument outside a function's
// domain, or a result too large for the field it is stored in. Thrown by the checked helpers and
// caught at the boundary of an event handler (or by a command that goes on with its next step).
class CalcError : public std::runtime_error {
public:
    // Where a reading failed: the name of the form of the box and the text it holds ("1e39"), and
    // the box itself, which gets the focus once the message is read, its text shown as `caret` says,
    // so that the engineer types the correction there.
    struct Source {
        std::string form;
        std::string text;
        const Control* box = nullptr;
        Caret caret = Caret::atStart;
    };

    // `quantity` names what could not be computed in the engineer's words ("主働土圧係数"), or the
    // input that could not be read; empty when the failing step does not know it. `source` is the
    // box whose text could not be read, empty when a formula failed.
    explicit CalcError(const std::string& what, std::string quantity = {})
        : std::runtime_error(what), quantity_(std::move(quantity)) {}
    CalcError(const std::string& what, std::string quantity, Source source)
        : std::runtime_error(what), quantity_(std::move(quantity)), source_(std::move(source)) {}

    const std::string& quantity() const { return quantity_; }
    const Source& source() const { return source_; }

private:
    std::string quantity_;
    Source source_;
};

// The message shown when a step ends on a CalcError: the quantity that failed, when known, and the
// advice to check the inputs.
inline std::string calculationFailureMessage(std::string_view quantity) {
    std::string text = "数値を計算できませんでした";
    if (quantity.empty()) {
        text += "（0 による割り算、範囲を超える値など）。";
    } else {
        text += "：";
        text += quantity;
    }
    return text + "\n入力した値を確認してください。";
}

}  // namespace platform
