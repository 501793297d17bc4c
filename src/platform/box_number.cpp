/*
 * Reads a box's number as a float field stores it, and turns any failure into a CalcError that
 * names the quantity and points back at the box.
 */
#include "platform/box_number.h"

#include <optional>
#include <string>

#include "platform/checked.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/number_text.h"

namespace platform {

float readSingle(const TextBox& box, std::string_view quantity, Caret caret) {
    try {
        // A number the box already holds is used as it is; only without one is the text read.
        if (const std::optional<double>& plain = box.plainNumber()) return toSingle(*plain);
        return toSingle(readNumber(box.text()));
    } catch (const CalcError& e) {
        // The message stays, and the box's form, text and caret are added so that the focus can
        // return to the box.
        throw CalcError(e.what(), std::string(quantity), {box.form().name(), box.text(), &box, caret});
    }
}

}  // namespace platform
