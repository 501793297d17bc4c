#include "calc/bar_table.h"

#include "platform/checked.h"

namespace section {

bool lookUpBar(SectionDesign& s, DesignPosition p, int listIndex) {
    if (listIndex < 0 || listIndex >= kBarKindCount) return false;
    const BarKind& kind = kBarTable[listIndex];
    s.barName[p] = std::string(kind.barName);
    s.barArea[p] = kind.area;
    s.barPerimeter[p] = kind.perimeter;
    s.coverToBarCentre[p] = platform::toSingle(static_cast<double>(s.coverThickness[p]) + kind.centreOffset);
    return true;
}

}  // namespace section
