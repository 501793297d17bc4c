#include <gtest/gtest.h>

#include <unistd.h>
#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "app/mdi_form1.h"
#include "calc/section_engine.h"
#include "platform/text_file.h"
#include "support/project_files.h"

namespace {

using platform::input::click;
using Positions = std::array<bool, section::kPositionCount>;

// Saves the project and opens it again with two lines changed: the toe taken away and a unit weight
// no calculation takes, so that Open refuses the conditions and runs no stability check after it
// has read the wall.
void reopenWithoutToe(projecttest::Project& p) {
    const std::string name = (std::filesystem::temp_directory_path() /
                              ("kuretamu_positions_" + std::to_string(::getpid()) + ".rcy"))
                                 .string();
    std::filesystem::remove(name);
    p.ui.files.push_back(name);
    platform::input::menu(p.app.mdi().Men_FSav);
    std::vector<std::string> lines = platform::readTextLines(name);
    lines[38] = "0";    // the toe length
    lines[8] = "1e39";  // the soil's unit weight
    platform::writeTextLines(name, lines);
    p.ui.answers = {platform::kOk};
    p.ui.files.push_back(name);
    platform::input::menu(p.app.mdi().Men_FOpn);
    std::filesystem::remove(name);
}

// The screens, the cover dialog, Open and the page chain read which positions the wall has from
// the record; every way a length of the wall changes must leave the record as the lengths now
// give it, also where no stability run follows to derive the wall again.
TEST(WallPositions, FollowEveryWriteOfTheLengths) {
    struct Case {
        const char* name;
        std::function<void(projecttest::Project&)> change;
        Positions expected;
    };
    const Case cases[] = {
        // "安定性の検討" stores the heel before its checks refuse the empty slab thickness.
        {"heel typed away, check refused",
         [](projecttest::Project& p) {
             conditionstest::Screen::retype(p.f4.Text12, "0");
             conditionstest::Screen::retype(p.f4.Text6, "");
             click(p.f4.cmd3);
         },
         {true, true, false, false, true, true, true}},
        {"heel shortened below 1 m, checked",
         [](projecttest::Project& p) {
             conditionstest::Screen::retype(p.f4.Text12, "0.8");
             click(p.f4.cmd3);
         },
         {true, true, true, false, true, true, true}},
        {"no key chosen",
         [](projecttest::Project& p) { click(p.f4.opt5); },
         {true, true, true, true, true, true, false}},
        {"opened without toe, conditions refused",
         reopenWithoutToe,
         {true, true, true, true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        projecttest::Project p;
        p.residentialWithKey();
        ASSERT_EQ(p.app.geometry.hasPosition, (Positions{true, true, true, true, true, true, true}));
        c.change(p);
        EXPECT_EQ(p.app.geometry.hasPosition, c.expected);
        for (int q = 0; q < section::kPositionCount; ++q) {
            EXPECT_EQ(p.app.geometry.hasPosition[q],
                      section::positionExists(static_cast<section::DesignPosition>(q), p.app.geometry))
                << q;
        }
    }
}

}  // namespace
