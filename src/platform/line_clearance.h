#pragma once

// Where the lines of a form's drawing are drawn: a line keeps clear of the captions beside it. A
// line that would run through a caption (a back slope rising into the label of its surcharge, a
// load symbol over a dimension's unit) stops short of it and goes on past it, so that no caption is
// struck through, however the drawing moves.

#include <optional>
#include <vector>

#include "platform/control.h"

namespace platform {

class Label;
class Line;

// A straight piece of a line, twips in its container.
struct Segment {
    double x1, y1, x2, y2;
    friend bool operator==(const Segment&, const Segment&) = default;
};

// The box that a label's caption covers in its container, from the first to the last character
// that is not blank, by the fixed metrics of the screen face; none for a caption of blanks.
std::optional<Rect> captionBox(const Label& label);

// A line that comes this near a caption touches it, twips: it would seem to run through it.
inline constexpr int kCaptionTouch = 15;
// The room a line keeps from a caption it would touch, twips on every side.
inline constexpr int kCaptionClearance = 45;

// The parts of a line that are drawn: the whole line, less what lies within kCaptionClearance of
// the caption of a shown label of the same container that it would touch. A line that passes
// beside a caption (the rules of a table round its cells' texts) is drawn whole.
std::vector<Segment> drawnParts(const Line& line);

}  // namespace platform
