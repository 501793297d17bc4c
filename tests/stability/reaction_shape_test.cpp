// The one judgement of the ground reaction's shape, which the engine, the key dialogs' schematics
// and the check page all take.

#include <gtest/gtest.h>

#include "calc/stability_engine.h"
#include "platform/checked.h"

namespace {

using stability::ReactionShape;

// B = 3 m: 0.5 m is 1/6 of it exactly in single precision. At 1/6 the formulas take the trapezoid
// and the sketches draw the triangle; the pressed edge follows the sign of e, 0 at the toe.
TEST(ReactionShape, OneSixthIsTheFormulasTrapezoidAndTheSketchesTriangle) {
    const struct {
        float e;
        ReactionShape shape;
        bool trapezoid, drawnTrapezoid, atToe;
    } cases[] = {
        {0.0f, ReactionShape::uniform, true, true, true},
        {-0.0f, ReactionShape::uniform, true, true, true},
        {0.49f, ReactionShape::trapezoid, true, true, true},
        {-0.49f, ReactionShape::trapezoid, true, true, false},
        {0.5f, ReactionShape::fullTriangle, true, false, true},
        {-0.5f, ReactionShape::fullTriangle, true, false, false},
        {0.51f, ReactionShape::triangle, false, false, true},
        {-1.4f, ReactionShape::triangle, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stability::reactionShape(c.e, 3), c.shape) << c.e;
        EXPECT_EQ(stability::isTrapezoid(c.e, 3), c.trapezoid) << c.e;
        EXPECT_EQ(stability::isDrawnTrapezoid(c.e, 3), c.drawnTrapezoid) << c.e;
        EXPECT_EQ(stability::pressedAtToe(c.e), c.atToe) << c.e;
    }
    EXPECT_THROW(stability::reactionShape(0, 0), platform::CalcError);
}

}  // namespace
