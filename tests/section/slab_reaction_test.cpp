// The one judgement of how the ground reaction bears on each slab portion, which the forces take and
// the member pages print: at its boundaries, where the contact's end meets a portion's end.

#include <gtest/gtest.h>

#include "calc/section_engine.h"

namespace {

using section::SlabReaction;

// Toe 1 m, stem 0.5 m, heel 1.5 m (B = 3 m); Xn measured from the pressed edge.
TEST(SlabReaction, ContactEndingAtAPortionsEnd) {
    const struct {
        section::DesignPosition p;
        float e, xn;
        SlabReaction branch;
    } cases[] = {
        // Pressed at the heel end: the heel's contact ends before, at or beyond the stem.
        {section::kPositionC, -1.0f, 1.4f, SlabReaction::fromFreeEnd},
        {section::kPositionC, -1.0f, 1.5f, SlabReaction::toFixedEnd},
        {section::kPositionC, -1.0f, 1.6f, SlabReaction::whole},
        // The heel's middle, 0.75 m from the heel end: a contact ending there is the triangle.
        {section::kPositionD, -1.0f, 0.75f, SlabReaction::fromFreeEnd},
        {section::kPositionD, -1.0f, 0.76f, SlabReaction::whole},
        // Pressed at the toe end: the contact reaches the heel from the stem's back face, 1.5 m on.
        {section::kPositionC, 1.0f, 1.5f, SlabReaction::none},
        {section::kPositionC, 1.0f, 1.6f, SlabReaction::fromZeroPoint},
        {section::kPositionE, 1.0f, 1.0f, SlabReaction::fromFreeEnd},
        {section::kPositionE, 1.0f, 1.1f, SlabReaction::whole},
        {section::kPositionF, 1.0f, 0.5f, SlabReaction::fromFreeEnd},
        // Pressed at the heel end: the toe's middle is 2.5 m from it.
        {section::kPositionF, -1.0f, 2.5f, SlabReaction::none},
        {section::kPositionF, -1.0f, 2.6f, SlabReaction::fromZeroPoint},
        {section::kPositionE, -1.0f, 2.1f, SlabReaction::fromZeroPoint},
    };
    for (const auto& c : cases) {
        stability::WallGeometry g;
        g.toeLength = 1;
        g.stemBottomWidth = 0.5f;
        g.heelLength = 1.5f;
        g.baseWidth = 3;
        stability::StabilityResults r;
        r.eccentricity = c.e;
        r.neutralAxisDistance = c.xn;
        EXPECT_EQ(section::slabReactionBranch(c.p, g, r), c.branch) << c.p << " e " << c.e << " Xn " << c.xn;
    }
}

}  // namespace
