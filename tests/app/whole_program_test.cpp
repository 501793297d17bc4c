// The whole program as an engineer uses it, for a residential wall in the normal case with heel,
// toe and key, for a road wall in the seismic case and for a wall whose stem middle carries no load:
// a new project through the three screens,
// every page of the preview forward and back, the whole report printed, the project saved, a new one started, the saved one opened, and the
// report printed again: the same sheets, line for line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/mdi_form1.h"
#include "app/page_windows.h"
#include "platform/display_dump.h"
#include "platform/input.h"
#include "section/form7.h"
#include "support/printing.h"
#include "support/project_files.h"

namespace {

namespace in = platform::input;

// The window of the preview in front; every page shown has something on it.
app::PageWindow& front(projecttest::Project& s) {
    app::PageWindow* shown = nullptr;
    for (platform::Form* f : s.app.loadedForms()) {
        if (auto* page = dynamic_cast<app::PageWindow*>(f); page && page->visible()) shown = page;
    }
    EXPECT_NE(shown, nullptr);
    EXPECT_FALSE(shown->Picture2.displayList().empty()) << shown->name();
    return *shown;
}

platform::MenuItem* command(app::PageWindow& w, const char* name) {
    return static_cast<platform::MenuItem*>(w.findControl(name));
}

// File > 印刷イメージ from the section screen, back to the first page, forward page by page to the
// last page the wall has, back again to the first, and 閉じる. Returns the pages forward and back.
std::pair<std::vector<std::string>, std::vector<std::string>> previewEveryPage(projecttest::Project& s) {
    in::menu(s.app.mdi().Men_F);
    in::menu(s.app.mdi().Men_FImg);
    EXPECT_EQ(front(s).name(), "Form6") << "the preview opens at the section chapter";
    while (auto* previous = command(front(s), "Men_Pre")) in::menu(*previous);
    std::vector<std::string> forward{front(s).name()};
    for (auto* next = command(front(s), "Men_Nex"); next && next->enabled();
         next = command(front(s), "Men_Nex")) {
        in::menu(*next);
        forward.push_back(front(s).name());
    }
    std::vector<std::string> back{front(s).name()};
    while (auto* previous = command(front(s), "Men_Pre")) {
        in::menu(*previous);
        back.push_back(front(s).name());
    }
    in::menu(*command(front(s), "Men_Cls"));
    return {forward, back};
}

std::vector<std::string> dumps(const std::vector<platform::DisplayList>& job) {
    std::vector<std::string> out;
    for (const platform::DisplayList& sheet : job) out.push_back(platform::dumpDisplayList(sheet));
    return out;
}

// Each of `positions` says on its row and its member check that it needs no bars by calculation;
// the bars chosen for it (100 mm apart) are checked at no stress and drawn.
void expectNoBarsRequired(projecttest::Project& p, const std::vector<std::string>& sheets,
                          std::initializer_list<section::DesignPosition> positions) {
    for (const section::DesignPosition position : positions) {
        SCOPED_TRACE(position);
        const auto row = p.form7().row(position);
        EXPECT_EQ(row.computedSpacing->caption(), "不要");
        std::vector<std::string> results;
        for (const platform::Label* result : row.results) results.push_back(result->caption());
        EXPECT_EQ(results, (std::vector<std::string>{"0.000", "0.000", "0.000", "O.K"}));
        const std::string bar = row.bar->text().substr(row.bar->text().find_first_not_of(' '));
        const std::string check = "\"                 配筋 計算上不要  -----> ∴ " + bar + "-100@  とする\"";
        EXPECT_NE(sheets[5].find(check), std::string::npos) << check;
        EXPECT_NE(sheets.back().find(bar + "-100@(60)"), std::string::npos) << "drawn";
    }
}

TEST(WholeProgram, AProjectPrintsTheSameReportBeforeSavingAndAfterOpening) {
    struct Case {
        const char* name;
        std::function<void(projecttest::Project&)> enter;
        std::vector<std::string> chain;  // the preview's pages
        std::size_t sheets;              // the report's sheets with the drawing
        // What the screens and the sheets show of the wall, after the first print and after Open.
        std::function<void(projecttest::Project&, const std::vector<std::string>&)> shows;
    };
    const Case cases[] = {
        {"residential, normal, heel, toe and key",
         [](projecttest::Project& p) { p.residentialWithKey(); },
         {"Form1", "Form2", "Form5", "Form18", "Form6", "Form8", "Form16", "Form17", "Form20"},
         10,
         {}},
        {"road, seismic, heel and toe",
         [](projecttest::Project& p) { p.roadSeismic(); },
         {"Form1", "Form2", "Form5", "Form18", "Form6", "Form8", "Form16", "Form17"},
         9,
         {}},
        // Nothing loads the stem's middle: its row and its member check say it needs no bars by
        // calculation, the bars chosen for it are checked at no stress, and the rest goes on. Its run
        // used to end on a calculation message, so the section could never be judged.
        {"residential, normal, the stem's middle without load",
         [](projecttest::Project& p) { p.unloadedStemMiddle(); },
         {"Form1", "Form2", "Form5", "Form18", "Form6", "Form8", "Form16", "Form17"},
         9,
         [](projecttest::Project& p, const std::vector<std::string>& sheets) {
             expectNoBarsRequired(p, sheets, {section::kPositionA});
             EXPECT_NE(p.form7().row(section::kPositionB).computedSpacing->caption(), "不要");
         }},
        // The back ground under the heel's top: neither stem position carries a load, and the heel
        // carries its own weight and the surcharge alone.
        {"residential, normal, the back ground under the heel's top",
         [](projecttest::Project& p) { p.groundUnderTheHeelTop(); },
         {"Form1", "Form2", "Form5", "Form18", "Form6", "Form8", "Form16", "Form17"},
         9,
         [](projecttest::Project& p, const std::vector<std::string>& sheets) {
             expectNoBarsRequired(p, sheets, {section::kPositionA, section::kPositionB});
             EXPECT_NE(sheets[6].find("\"                 M1=(W1･B^2)/2=(19.800×1.400^2)/2=19.404kNm/m\""),
                       std::string::npos);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        projecttest::Project s;
        c.enter(s);
        s.ui.clearLog();

        auto [forward, back] = previewEveryPage(s);
        EXPECT_EQ(forward, c.chain);
        std::reverse(back.begin(), back.end());
        EXPECT_EQ(back, c.chain) << "back over the same pages";
        EXPECT_TRUE(s.takeMessages().empty());
        EXPECT_TRUE(s.app.mdi().Toolbar1.visible());

        printtest::printEverything(s);
        EXPECT_TRUE(s.takeMessages().empty());
        ASSERT_EQ(s.printer.jobs.size(), 1u);
        const std::vector<std::string> first = dumps(s.printer.jobs[0]);
        ASSERT_EQ(first.size(), c.sheets);
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_NE(first[i].find("\"－ " + std::to_string(i + 1) + " －\""), std::string::npos)
                << "sheet " << i + 1 << " carries its number";
        }
        if (c.shows) c.shows(s, first);

        const std::filesystem::path file =
            std::filesystem::temp_directory_path() /
            (std::string("kuretamu-whole-") + std::to_string(c.sheets) + ".rcy");
        std::filesystem::remove(file);
        s.ui.files.push_back(file.string());
        in::menu(s.app.mdi().Men_F);
        in::menu(s.app.mdi().Men_FSav);
        ASSERT_TRUE(std::filesystem::exists(file));

        in::menu(s.app.mdi().Men_F);
        s.ui.answers.push_back(platform::kOk);  // the Close question
        in::menu(s.app.mdi().Men_FNew);
        EXPECT_EQ(s.app.state.sectionCalcDone, 0);
        s.ui.files.push_back(file.string());
        in::menu(s.app.mdi().Men_F);
        s.ui.answers.push_back(platform::kOk);
        in::menu(s.app.mdi().Men_FOpn);
        EXPECT_EQ(s.takeMessages(), std::vector<std::string>(2, "閉じてもよろしいですか？"));
        ASSERT_EQ(s.app.state.sectionCalcDone, 1);

        printtest::printEverything(s);
        EXPECT_TRUE(s.takeMessages().empty());
        ASSERT_EQ(s.printer.jobs.size(), 2u);
        const std::vector<std::string> second = dumps(s.printer.jobs[1]);
        ASSERT_EQ(second.size(), first.size()) << "the same pages";
        for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(second[i], first[i]) << "sheet " << i + 1;
        if (c.shows) c.shows(s, second);
        std::filesystem::remove(file);
    }
}

}  // namespace
