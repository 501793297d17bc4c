/*
 * Tests the report's page chain, using wall geometries that differ only in their heel, toe and key
 * lengths. `forward` and `backward` follow `nextLink` and `previousLink` until one returns
 * nothing, so the chains they build depend on those calls returning empty at the ends. The tests
 * check which member pages each wall gets and that both directions visit the same pages. They also
 * check what each link asks to recompute, which page each entry screen opens, which pages show
 * next and previous commands, and what content each page prints.
 */
#include "report/page_chain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using report::Content;
using report::Link;
using report::Recompute;
using report::ReportPage;
using P = ReportPage;
using R = Recompute;

// Sets only the three lengths the chain tests vary; every other field keeps its `WallGeometry`
// default. In these cases a zero length stands for a wall without that member.
stability::WallGeometry wallWith(float heel, float toe, float key) {
    stability::WallGeometry w;
    w.heelLength = heel;
    w.toeLength = toe;
    w.keyHeight = key;
    return w;
}

// Follows the next-page links from the first page to the page whose next command is disabled.
std::vector<P> forward(const stability::WallGeometry& w) {
    // Starts at `conditions`, the first page of every chain tested here, and stops at the first
    // page with no next link.
    std::vector<P> pages{P::conditions};
    while (auto link = report::nextLink(pages.back(), w)) pages.push_back(link->target);
    return pages;
}

// Lists the pages from `from` back to the first page, so the result comes out in reverse chain
// order.
std::vector<P> backward(P from, const stability::WallGeometry& w) {
    std::vector<P> pages{from};
    while (auto link = report::previousLink(pages.back(), w)) pages.push_back(link->target);
    return pages;
}

// Every wall in the member test has these pages, even the one with all three lengths zero.
const std::vector<P> kFirstSix = {P::conditions,      P::wallFigure,   P::earthPressure,
                                  P::stabilityChecks, P::sectionFirst, P::stemMembers};

TEST(PageChain, MemberPagesFollowTheWallsMembersBothWays) {
    struct Case {
        const char* members;
        float heel, toe, key;
        std::vector<P> after;  // after the first six pages
    };
    // Each nonzero length adds its own page, always in the order heel, toe, key. For example, heel
    // 0.8 with toe and key zero gives the first six pages plus `heelMembers`, seven in all.
    const Case cases[] = {
        {"heel, toe, key", 2.0f, 0.5f, 0.4f, {P::heelMembers, P::toeMembers, P::keyMember}},
        {"heel, toe", 2.0f, 0.5f, 0, {P::heelMembers, P::toeMembers}},
        {"heel, key", 2.0f, 0, 0.4f, {P::heelMembers, P::keyMember}},
        {"heel", 0.8f, 0, 0, {P::heelMembers}},
        {"toe, key", 0, 1.2f, 0.4f, {P::toeMembers, P::keyMember}},
        {"toe", 0, 1.2f, 0, {P::toeMembers}},
        {"key", 0, 0, 0.4f, {P::keyMember}},
        {"none", 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members);
        const auto w = wallWith(c.heel, c.toe, c.key);
        std::vector<P> expected = kFirstSix;
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(forward(w), expected);
        // The last page has no next page, so its command is disabled; the way back is the same.
        EXPECT_FALSE(report::nextLink(expected.back(), w));
        EXPECT_EQ(backward(expected.back(), w), std::vector<P>(expected.rbegin(), expected.rend()));
        // A page left out of the walk must also report that it does not exist, so `pageExists` and
        // the links cannot disagree.
        for (P page : report::kChainPages) {
            const bool inChain = std::find(expected.begin(), expected.end(), page) != expected.end();
            EXPECT_EQ(report::pageExists(page, w), inChain) << report::pageTitle(page);
        }
    }
}

// `Link` is compared whole: target, recompute list and the two optional trailing flags. An empty
// `{}` therefore expects nothing to be recomputed. The wall has all three members, so every member
// page has links in both directions.
TEST(PageChain, EachLinkRecomputesWhatItsDirectionNeeds) {
    const auto w = wallWith(2.0f, 1.0f, 0.4f);
    struct Case {
        P from;
        bool forward;
        Link link;
    };
    // The two directions ask for different work. Leaving `conditions` forward recomputes the
    // design conditions and the wall, while returning to it from `wallFigure` recomputes only the
    // design conditions.
    const Case cases[] = {
        {P::conditions, true, {P::wallFigure, {R::designConditions, R::wall}}},
        {P::wallFigure, true, {P::earthPressure, {}}},
        {P::earthPressure, true, {P::stabilityChecks, {R::wall}, true}},
        {P::stabilityChecks, true, {P::sectionFirst, {}, true, true}},
        {P::sectionFirst, true, {P::stemMembers, {}}},
        {P::stemMembers, true, {P::heelMembers, {}}},
        {P::heelMembers, true, {P::toeMembers, {}}},
        {P::toeMembers, true, {P::keyMember, {}}},
        {P::wallFigure, false, {P::conditions, {R::designConditions}}},
        {P::earthPressure, false, {P::wallFigure, {}}},
        {P::stabilityChecks, false, {P::earthPressure, {R::designConditions}}},
        {P::sectionFirst, false, {P::stabilityChecks, {R::wall}}},
        {P::stemMembers, false, {P::sectionFirst, {}}},
        {P::heelMembers, false, {P::stemMembers, {}}},
        {P::toeMembers, false, {P::heelMembers, {}}},
        {P::keyMember, false, {P::toeMembers, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(report::pageTitle(c.from)) + (c.forward ? " next" : " previous"));
        const auto link = c.forward ? report::nextLink(c.from, w) : report::previousLink(c.from, w);
        ASSERT_TRUE(link);
        EXPECT_EQ(*link, c.link);
    }
}

// Screens 1 to 3 each open a chapter; numbers outside that range give no link.
TEST(PageChain, EntryOpensTheChapterOfTheScreenInFront) {
    EXPECT_EQ(report::entryLink(1), (Link{P::conditions, {}}));
    EXPECT_EQ(report::entryLink(2), (Link{P::wallFigure, {R::wall}}));
    // The section chapter from the section screen, only for a finished calculation.
    EXPECT_EQ(report::entryLink(3), (Link{P::sectionFirst, {R::wall}, false, true}));
    EXPECT_FALSE(report::entryLink(0));
    EXPECT_FALSE(report::entryLink(4));
}

// The commands depend on the page alone, not on the wall. `drawing` is outside the chain and has
// neither command.
TEST(PageChain, CommandsOfTheEndPages) {
    for (P page : report::kChainPages) {
        SCOPED_TRACE(report::pageTitle(page));
        EXPECT_EQ(report::hasPreviousCommand(page), page != P::conditions);
        EXPECT_EQ(report::hasNextCommand(page), page != P::keyMember);
    }
    EXPECT_FALSE(report::hasNextCommand(P::drawing));
    EXPECT_FALSE(report::hasPreviousCommand(P::drawing));
    EXPECT_FALSE(report::previousLink(P::conditions, wallWith(1, 1, 1)));
    EXPECT_FALSE(report::nextLink(P::keyMember, wallWith(1, 1, 1)));
}

// The second heel and toe contents begin at exactly 1.0; 0.99999 still gets only the first.
TEST(PageChain, MiddlePositionsFromOneMetre) {
    using C = Content;
    struct Case {
        float length;
        std::vector<C> heel, toe;
    };
    const Case cases[] = {
        {0.8f, {C::HAIKIN_C}, {C::HAIKIN_E}},
        {0.99999f, {C::HAIKIN_C}, {C::HAIKIN_E}},
        {1.0f, {C::HAIKIN_C, C::HAIKIN_D}, {C::HAIKIN_E, C::HAIKIN_F}},
        {2.5f, {C::HAIKIN_C, C::HAIKIN_D}, {C::HAIKIN_E, C::HAIKIN_F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const auto w = wallWith(c.length, c.length, 0);
        EXPECT_EQ(report::pageContent(P::heelMembers, w, 0), c.heel);
        EXPECT_EQ(report::pageContent(P::toeMembers, w, 0), c.toe);
    }
}

// The third argument changes only the drawing page here: 0 adds the `D` drawing, 1 the `S`
// drawing, and 2 neither.
TEST(PageChain, ContentOfTheOtherPages) {
    using C = Content;
    const auto w = wallWith(0, 0, 0);
    EXPECT_EQ(report::pageContent(P::conditions, w, 0), std::vector<C>{C::Ippan});
    EXPECT_EQ(report::pageContent(P::wallFigure, w, 0), (std::vector<C>{C::KEIJYOU, C::JIJYUU}));
    EXPECT_EQ(report::pageContent(P::earthPressure, w, 0), std::vector<C>{C::Doatu});
    EXPECT_EQ(report::pageContent(P::stabilityChecks, w, 0), std::vector<C>{C::KENTOU});
    EXPECT_EQ(report::pageContent(P::sectionFirst, w, 0), std::vector<C>{C::HAIKIN});
    EXPECT_EQ(report::pageContent(P::stemMembers, w, 0), (std::vector<C>{C::HAIKIN_A, C::HAIKIN_B}));
    EXPECT_EQ(report::pageContent(P::keyMember, w, 0), std::vector<C>{C::HAIKIN_G});
    EXPECT_EQ(report::pageContent(P::drawing, w, 0), (std::vector<C>{C::Haikinzu, C::Haikinzu_D}));
    EXPECT_EQ(report::pageContent(P::drawing, w, 1), (std::vector<C>{C::Haikinzu, C::Haikinzu_S}));
    EXPECT_EQ(report::pageContent(P::drawing, w, 2), std::vector<C>{C::Haikinzu});
}

}  // namespace
