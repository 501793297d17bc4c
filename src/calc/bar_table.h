#pragma once

#include <array>
#include <string_view>

#include "records/section_design.h"

namespace section {

// One reinforcing-bar kind the engineer can choose at a design position. Mixed kinds lay bars of two
// neighbouring sizes alternately: their area and perimeter are the means of the two sizes, their
// centre offset that of the larger bar.
struct BarKind {
    std::string_view listText;  // the combo item: single sizes carry two leading blanks
    std::string_view barName;   // the designation, without blanks
    float area;                 // cm2 per bar
    float perimeter;            // cm per bar
    float centreOffset;         // mm from the bar surface to its centre

    // mm: the designation's diameter, of the larger bar of a mixed kind.
    constexpr float diameter() const { return 2 * centreOffset; }
};

inline constexpr int kBarKindCount = 21;

// The 21 kinds in the order of every position's bar combo: the combo's list position is the row.
// "D25,D29" is stored as 5.745 cm2 (not 5.7455): the allowable steel stress for large bars starts at
// exactly that value.
inline constexpr std::array<BarKind, kBarKindCount> kBarTable{{
    {"  D10", "D10", 0.7133f, 3.0f, 5.0f},  {"D10,D13", "D10,D13", 0.99015f, 3.5f, 6.5f},
    {"  D13", "D13", 1.267f, 4.0f, 6.5f},   {"D13,D16", "D13,D16", 1.6265f, 4.5f, 8.0f},
    {"  D16", "D16", 1.986f, 5.0f, 8.0f},   {"D16,D19", "D16,D19", 2.4255f, 5.5f, 9.5f},
    {"  D19", "D19", 2.865f, 6.0f, 9.5f},   {"D19,D22", "D19,D22", 3.368f, 6.5f, 11.0f},
    {"  D22", "D22", 3.871f, 7.0f, 11.0f},  {"D22,D25", "D22,D25", 4.469f, 7.5f, 12.5f},
    {"  D25", "D25", 5.067f, 8.0f, 12.5f},  {"D25,D29", "D25,D29", 5.745f, 8.5f, 14.5f},
    {"  D29", "D29", 6.424f, 9.0f, 14.5f},  {"D29,D32", "D29,D32", 7.183f, 9.5f, 16.0f},
    {"  D32", "D32", 7.942f, 10.0f, 16.0f}, {"D32,D35", "D32,D35", 8.754f, 10.5f, 17.5f},
    {"  D35", "D35", 9.566f, 11.0f, 17.5f}, {"D35,D38", "D35,D38", 10.483f, 11.5f, 19.0f},
    {"  D38", "D38", 11.4f, 12.0f, 19.0f},  {"D38,D41", "D38,D41", 12.4f, 12.5f, 20.5f},
    {"  D41", "D41", 13.4f, 13.0f, 20.5f},
}};

// Takes the bar of list position `listIndex` for position `p`: its name, area and perimeter, and the
// cover to its centre from the position's coverThickness. A list position outside the table (-1:
// nothing selected) looks nothing up and returns false; the position keeps the bar of its last
// lookup, and its coverToBarCentre with it.
bool lookUpBar(SectionDesign& s, DesignPosition p, int listIndex);

// mm from the surface to the centre of a bar of `kind` laid under `cover` mm of concrete.
float coverToBarCentre(float cover, const BarKind& kind);

}  // namespace section
