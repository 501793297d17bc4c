#pragma once

#include "platform/page_recorder.h"
#include "report/figure_labels.h"

namespace report {

// The points a leader from a to b is tested at: `steps` + 1 of them, at t = k / steps for k from 0
// to `steps`, each a + (b - a) * t. Rounding keeps them in order along each axis (each sum grows
// or falls with k), so those within a box are a run of k.
class LeaderSamples {
public:
    LeaderSamples(LeaderPoint a, LeaderPoint b, int steps) : a_(a), b_(b), steps_(steps) {}

    LeaderPoint at(int k) const {
        const double t = double(k) / steps_;
        return {a_.x + (b_.x - a_.x) * t, a_.y + (b_.y - a_.y) * t};
    }

    // The samples within the box, its edges included: [from, to), empty where none is.
    struct Run {
        int from = 0, to = 0;
    };
    Run within(const platform::TextExtent& box) const;
    // The first of the samples within the box where there are any, else one outside it or past the
    // last: those within are the samples from it on while they stay within. Spares finding where
    // they leave the box where the first few are all a caller looks at.
    int firstWithin(const platform::TextExtent& box) const;
    int steps() const { return steps_; }

private:
    LeaderPoint a_, b_;
    int steps_;
};

}  // namespace report
