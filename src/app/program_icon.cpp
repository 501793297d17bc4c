#include "app/program_icon.h"

namespace app {

void drawProgramIcon(platform::ReportTarget& target) {
    struct Segment {
        double x1, y1, x2, y2;
    };
    static constexpr Segment kOutline[] = {
        // stem, with a batter on its face
        {200, 60, 290, 60},
        {290, 60, 290, 400},
        {200, 60, 170, 400},
        // base slab, toe to the left and heel to the right
        {50, 400, 170, 400},
        {290, 400, 505, 400},
        {505, 400, 505, 495},
        {505, 495, 50, 495},
        {50, 495, 50, 400},
        // backfill surface rising behind the wall
        {290, 60, 505, 20},
    };
    target.setDrawStyle(platform::kSolid);
    for (const Segment& s : kOutline) target.line(s.x1, s.y1, s.x2, s.y2);
}

}  // namespace app
