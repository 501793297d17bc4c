/*
 * Takes the bar kind at a combo position from kBarTable onto one design position, deriving the
 * cover to the bar's centre from that position's stored cover thickness.
 */
#include "calc/bar_table.h"

#include "platform/checked.h"

namespace section {

bool lookUpBar(SectionDesign& s, DesignPosition p, int listIndex) {
    if (listIndex < 0 || listIndex >= kBarKindCount) return false;
    const BarKind& kind = kBarTable[listIndex];
    s.barName[p].assign(kind.barName);
    s.barArea[p] = kind.area;
    s.barPerimeter[p] = kind.perimeter;
    s.coverToBarCentre[p] = coverToBarCentre(s.coverThickness[p], kind);
    return true;
}

float coverToBarCentre(float cover, const BarKind& kind) {
    return platform::toSingle(static_cast<double>(cover) + kind.centreOffset);
}

}  // namespace section
