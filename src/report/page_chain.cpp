/*
 * Gives each report page its title, whether it appears for a given wall, the contents it shows,
 * and the links into, forward from and back from it, each link naming the page and what to
 * recompute on the way. The member pages for heel, toe and key appear only where the wall's
 * geometry has their root position, so the forward and backward links step over absent ones
 * through the helpers below. The drawing page has no link forward or back, and conditions none
 * back.
 */
#include "report/page_chain.h"

#include "calc/section_engine.h"
#include "records/app_state.h"

namespace report {
namespace {

using R = Recompute;
using P = ReportPage;

// A member's page stands where its root position exists; its middle where that position exists.
bool hasHeel(const stability::WallGeometry& w) { return section::positionExists(section::kPositionC, w); }
bool hasToe(const stability::WallGeometry& w) { return section::positionExists(section::kPositionE, w); }
bool hasKey(const stability::WallGeometry& w) { return section::positionExists(section::kPositionG, w); }

// The first member page after A and B: heel, then toe, then key; none for a wall without them.
std::optional<Link> firstMemberAfter(P from, const stability::WallGeometry& w) {
    // Checks go in page order, each allowed only from the pages before it. From stem on a wall
    // with toe but no heel, the first test fails and toe comes next. From toe, only key is left,
    // and there is none for a wall without key.
    if (from == P::stemMembers && hasHeel(w)) return Link{P::heelMembers, {}};
    if ((from == P::stemMembers || from == P::heelMembers) && hasToe(w)) return Link{P::toeMembers, {}};
    if (hasKey(w)) return Link{P::keyMember, {}};
    return std::nullopt;
}

// The member page before a later one: toe, then heel, then A and B. Lengths are never negative, so
// "other than 0" is "above 0" and the way back mirrors the way forward.
Link lastMemberBefore(P from, const stability::WallGeometry& w) {
    // Falls back to stem, which always exists. From key on a wall with heel but no toe, the first
    // test fails and heel is returned. Heel's own way back is handled by previousLink.
    if (from == P::keyMember && hasToe(w)) return {P::toeMembers, {}};
    if ((from == P::keyMember || from == P::toeMembers) && hasHeel(w)) return {P::heelMembers, {}};
    return {P::stemMembers, {}};
}

}  // namespace

std::string_view pageTitle(ReportPage page) {
    switch (page) {
        case P::conditions: return "設計条件";
        case P::wallFigure: return "形状寸法・自重";
        case P::earthPressure: return "土圧・荷重の集計";
        case P::stabilityChecks: return "安定性の検討";
        case P::sectionFirst: return "断面計算";
        case P::stemMembers: return "たて壁（Ａ・Ｂ）";
        case P::heelMembers: return "かかと版（Ｃ・Ｄ）";
        case P::toeMembers: return "つま先版（Ｅ・Ｆ）";
        case P::keyMember: return "突起（Ｇ）";
        case P::drawing: return "略配筋図";
    }
    // Reached only for a value outside the enumerators; gives an empty title.
    return {};
}

bool pageExists(ReportPage page, const stability::WallGeometry& wall) {
    switch (page) {
        case P::heelMembers: return hasHeel(wall);
        case P::toeMembers: return hasToe(wall);
        case P::keyMember: return hasKey(wall);
        default: return true;
    }
}

std::vector<Content> pageContent(ReportPage page, const stability::WallGeometry& wall, int singleLayerCheck) {
    using C = Content;
    switch (page) {
        case P::conditions: return {C::Ippan};
        case P::wallFigure: return {C::KEIJYOU, C::JIJYUU};
        case P::earthPressure: return {C::Doatu};
        case P::stabilityChecks: return {C::KENTOU};
        case P::sectionFirst: return {C::HAIKIN};
        case P::stemMembers: return {C::HAIKIN_A, C::HAIKIN_B};
        case P::heelMembers:
            // C's content is always shown, since the page exists only where position C does; D's
            // is added only where D exists.
            if (section::positionExists(section::kPositionD, wall)) return {C::HAIKIN_C, C::HAIKIN_D};
            return {C::HAIKIN_C};
        case P::toeMembers:
            if (section::positionExists(section::kPositionF, wall)) return {C::HAIKIN_E, C::HAIKIN_F};
            return {C::HAIKIN_E};
        case P::keyMember: return {C::HAIKIN_G};
        case P::drawing:
            // Only 0 and 1 add a variant drawing beside the common one; any other value gives the
            // common drawing alone.
            if (singleLayerCheck == 0) return {C::Haikinzu, C::Haikinzu_D};
            if (singleLayerCheck == 1) return {C::Haikinzu, C::Haikinzu_S};
            return {C::Haikinzu};
    }
    return {};
}

// Only these three screens open the report; any other gives no link.
std::optional<Link> entryLink(int currentScreen) {
    switch (currentScreen) {
        case app::kConditionsScreen: return Link{P::conditions, {}};
        case app::kDimensionsScreen: return Link{P::wallFigure, {R::wall}};
        case app::kSectionScreen: return Link{P::sectionFirst, {R::wall}, false, true};
        default: return std::nullopt;
    }
}

std::optional<Link> nextLink(ReportPage from, const stability::WallGeometry& wall) {
    switch (from) {
        case P::conditions: return Link{P::wallFigure, {R::designConditions, R::wall}};
        case P::wallFigure: return Link{P::earthPressure, {}};
        case P::earthPressure: return Link{P::stabilityChecks, {R::wall}, true};
        case P::stabilityChecks: return Link{P::sectionFirst, {}, true, true};
        case P::sectionFirst: return Link{P::stemMembers, {}};
        case P::stemMembers:
        case P::heelMembers:
        // Yields no link where no later member page exists, such as from toe on a wall without
        // key.
        case P::toeMembers: return firstMemberAfter(from, wall);
        case P::keyMember:
        case P::drawing: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Link> previousLink(ReportPage from, const stability::WallGeometry& wall) {
    switch (from) {
        case P::wallFigure: return Link{P::conditions, {R::designConditions}};
        case P::earthPressure: return Link{P::wallFigure, {}};
        case P::stabilityChecks: return Link{P::earthPressure, {R::designConditions}};
        case P::sectionFirst: return Link{P::stabilityChecks, {R::wall}};
        case P::stemMembers: return Link{P::sectionFirst, {}};
        case P::heelMembers: return Link{P::stemMembers, {}};
        case P::toeMembers:
        case P::keyMember: return lastMemberBefore(from, wall);
        case P::conditions:
        case P::drawing: return std::nullopt;
    }
    return std::nullopt;
}

// Depends on the page alone, not the wall, so it holds for a toe page even where nextLink gives no
// page for that wall.
bool hasNextCommand(ReportPage page) { return page != P::keyMember && page != P::drawing; }

bool hasPreviousCommand(ReportPage page) { return page != P::conditions && page != P::drawing; }

}  // namespace report
