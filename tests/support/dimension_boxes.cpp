/*
 * Records the tests' own expectations for each dimensions-screen box, in the order of its Enter
 * chain. The table is a static built on first use. dimensionNumbers filters it to the boxes that
 * hold numbers, and dimensionBox finds a row by name.
 */
#include "support/dimension_boxes.h"

#include <stdexcept>
#include <string>

namespace dimensionstest {

const std::vector<DimensionBox>& dimensionBoxes() {
    using F = stability::Form4;
    using G = stability::WallGeometry;
    // kNotNegative and kPositive alias the header's constants, so tests that compare against those
    // texts match these rows.
    constexpr const char* kDimension = "寸法を入力してください。";
    constexpr const char* kSurcharge = "上載荷重を入力してください。";
    constexpr const char* kNotNegative = kNotNegativeMessage;
    constexpr const char* kPositive = kPositiveMessage;
    constexpr Shown kAlways = Shown::always;
    // kPositive rows take 0.001 as their lowest value because 0 is refused there. Text9, Text15
    // and Text19 have no missing message because they are asked for only with a toe or a fence.
    // Text1 and Text2 have no range, which is what dimensionNumbers uses to drop them.
    static const std::vector<DimensionBox> boxes = {
        // box  name  missing  range  refused  lowest  shown  field  file line
        {&F::Text1, "Text1", "§番号を入力してください。", nullptr, nullptr, nullptr, kAlways,
         &G::chapterNumber, 28},
        {&F::Text2, "Text2", "擁壁の記号を入力してください。", nullptr, nullptr, nullptr, kAlways,
         &G::wallSymbol, 29},
        {&F::text3, "text3", kDimension, kNotNegative, "-2", "0", kAlways, &G::exposedHeight, 30},
        {&F::text4, "text4", kDimension, kNotNegative, "-0.5", "0", kAlways, &G::embedmentDepth, 31},
        {&F::Text5, "Text5", kDimension, kNotNegative, "-0.2", "0", kAlways, &G::stemTopAboveGround, 32},
        {&F::Text10, "Text10", kDimension, kPositive, "-0.3", "0.001", kAlways, &G::stemTopWidth, 36},
        {&F::Text14, "Text14", kDimension, kNotNegative, "-0.001", "0", kAlways, &G::frontBatter, 40},
        {&F::Text11, "Text11", kDimension, kPositive, "-0.4", "0.001", kAlways, &G::stemBottomWidth, 37},
        // A heel with an end thickness, or a toe with an end thickness, has both or neither.
        {&F::Text12, "Text12", kDimension, kNotNegative, "-1.4", nullptr, kAlways, &G::heelLength, 38},
        {&F::Text6, "Text6", kDimension, kPositive, "-0.4", "0.001", kAlways, &G::slabThicknessAtStem, 33},
        {&F::Text7, "Text7", kDimension, kNotNegative, "-0.4", nullptr, kAlways, &G::heelEndThickness, 34},
        {&F::Text13, "Text13", kDimension, kNotNegative, "-0.4", nullptr, kAlways, &G::toeLength, 39},
        {&F::Text9, "Text9", nullptr, kNotNegative, "-0.4", nullptr, Shown::withToe, &G::toeEndThickness, 35},
        {&F::Text16, "Text16", kDimension, kNotNegative, "-0.1", "0", kAlways, &G::haunchWidth, 42},
        {&F::Text17, "Text17", kDimension, kNotNegative, "-1e30", "0", kAlways, &G::haunchHeight, 43},
        {&F::Text15, "Text15", nullptr, kNotNegative, "-1", "0", Shown::withFence, &G::fenceHeight, 41},
        {&F::Text18, "Text18", kSurcharge, kNotNegative, "-5", "0", kAlways, &G::backSurcharge, 44},
        {&F::Text19, "Text19", nullptr, kNotNegative, "-5", "0", Shown::withToe, &G::frontSurcharge, 45},
    };
    return boxes;
}

std::vector<DimensionBox> dimensionNumbers() {
    std::vector<DimensionBox> numbers;
    for (const DimensionBox& b : dimensionBoxes()) {
        // A non-null range marks a numeric box, so 16 of the 18 rows are kept, copied and in chain
        // order.
        if (b.range) numbers.push_back(b);
    }
    return numbers;
}

const DimensionBox& dimensionBox(std::string_view name) {
    for (const DimensionBox& b : dimensionBoxes()) {
        // Exact, case-sensitive match: text3 and text4 are lower case here, and an unknown name
        // throws invalid_argument.
        if (b.name == name) return b;
    }
    throw std::invalid_argument(std::string(name));
}

}  // namespace dimensionstest
