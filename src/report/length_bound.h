#pragma once

#include <cmath>

namespace report {

// Squares further apart than this share are so whatever their rounding.
inline constexpr double kWellApart = 1 + 1e-9;

// A move and its square, and the square grown by the share, worked out once for all the lengths the
// move is told against.
struct MoveSquare {
    MoveSquare(double dx, double dy)
        : dx(dx), dy(dy), square(dx * dx + dy * dy), grown(square * kWellApart) {}
    double dx, dy, square, grown;
};

// Whether a move's length (std::hypot) is no greater than a length, told by its square where that is
// clearly less or greater, measured only where it is about as great. Every move is no longer than an
// infinite length, and none is no longer than a negative one. The length's square and its square
// grown by the share are worked out once for all the moves told against it.
class LengthBound {
public:
    explicit LengthBound(double length)
        : length_(length), square_(length * length), grown_(square_ * kWellApart) {}

    bool holds(const MoveSquare& m) const {
        if (length_ < 0) return false;
        if (m.grown < square_) return true;
        if (m.square > grown_) return false;
        return std::hypot(m.dx, m.dy) <= length_;
    }

private:
    double length_, square_, grown_;
};

inline bool noLongerThan(double dx, double dy, double length) { return LengthBound(length).holds({dx, dy}); }

}  // namespace report
