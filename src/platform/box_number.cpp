#include "platform/box_number.h"

#include "platform/checked.h"
#include "platform/controls.h"
#include "platform/number_text.h"

namespace platform {

float readSingle(const TextBox& box, std::string_view quantity) {
    return computing(quantity, [&] { return toSingle(readNumber(box.text())); });
}

}  // namespace platform
