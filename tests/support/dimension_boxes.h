#pragma once

// What the tests expect of each input box of the dimensions screen, written once and apart from the
// screen's own table, so that a row of the screen that lost a rule, a field or a line is caught.

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/controls.h"
#include "records/wall_geometry.h"
#include "stability/form4.h"

namespace dimensionstest {

inline constexpr const char* kNotNegativeMessage = "0以上の数値を入力してください。";
inline constexpr const char* kPositiveMessage = "0より大きい数値を入力してください。";

// When the box is on the Enter chain and read by "安定性の検討".
enum class Shown { always, withToe, withFence };

struct DimensionBox {
    platform::TextBox stability::Form4::*box;
    const char* name;
    // "安定性の検討" with the box empty on the passing wall: its message; nullptr where the box is asked
    // for only under a condition of its own (the toe, the fence).
    const char* missing;
    // The message of its range; nullptr for the chapter and the symbol, which hold texts.
    const char* range;
    // A value below its range, refused with that message.
    const char* refused;
    // The lowest value the passing wall accepts in it; nullptr where another rule refuses it there.
    const char* lowest;
    Shown shown;
    // Where a run stores it.
    std::variant<std::string stability::WallGeometry::*, float stability::WallGeometry::*> field;
    // Its line in the project file, from 1.
    int fileLine;

    platform::TextBox& in(stability::Form4& f) const { return f.*box; }
};

// In the order of the Enter chain.
const std::vector<DimensionBox>& dimensionBoxes();
// The boxes that hold numbers.
std::vector<DimensionBox> dimensionNumbers();
const DimensionBox& dimensionBox(std::string_view name);

}  // namespace dimensionstest
