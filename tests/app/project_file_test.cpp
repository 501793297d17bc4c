#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/application.h"
#include "app/mdi_form1.h"
#include "app/project_file.h"
#include "conditions/form25.h"
#include "conditions/form3.h"
#include "platform/input.h"
#include "platform/scripted_ui.h"
#include "platform/text_file.h"
#include "section/form22.h"
#include "section/form7.h"
#include "stability/form19.h"
#include "stability/form21.h"
#include "stability/form26.h"
#include "stability/form4.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct ProjectFileTest : ::testing::Test {
    ScriptedUi ui;
    app::Application app{ui};
    app::MDIForm1& mdi = app.mdi();
    fs::path dir;
    std::string oldHome;

    void SetUp() override {
        dir = fs::temp_directory_path() / ("kuretamu_save_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "home");
        if (const char* h = std::getenv("HOME")) oldHome = h;
        ::setenv("HOME", (dir / "home").c_str(), 1);
        mdi.FileNew();
        app.state.sectionCalcDone = 1;
    }
    void TearDown() override {
        ::setenv("HOME", oldHome.c_str(), 1);
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    std::vector<std::string> lines() { return app::projectFile(app).lines; }
    std::string path(const char* name) { return (dir / name).string(); }
    void saveAs(const std::optional<std::string>& chosen) {
        ui.files.push_back(chosen);
        input::menu(mdi.Men_FSav);
    }
    void write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
};

TEST_F(ProjectFileTest, LinesOfAFreshProjectComeFromTheDesignTimeControls) {
    const auto l = lines();
    ASSERT_EQ(l.size(), 183u);
    // line number (1-based) -> value
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "False"},  {2, "False"}, {3, ""},     {20, "False"}, {65, "False"}, {71, " 0 "},  {73, " m"},
        {75, "False"}, {80, ""},     {83, " 0 "}, {112, ""},     {115, ""},     {122, "-1 "}, {128, "-1 "},
        {143, "60"},   {149, "60"},  {150, ""},   {178, " 0 "},  {179, ""},     {180, ""},    {183, " 0 "},
    };
    for (const auto& [line, value] : cases) EXPECT_EQ(l[line - 1], value) << "line " << line;
    // Reading the dialogs for the file neither creates nor shows them.
    EXPECT_FALSE(app.isLoaded<conditions::Form25>());
    EXPECT_FALSE(app.isLoaded<stability::Form19>());
    EXPECT_FALSE(app.isLoaded<stability::Form21>());
    EXPECT_FALSE(app.isLoaded<stability::Form26>());
    EXPECT_FALSE(app.isLoaded<section::Form22>());
}

TEST_F(ProjectFileTest, LinesFollowTheControlsAsTheyStand) {
    auto& form3 = app.form<conditions::Form3>();
    form3.Text1.setText(" 擁壁,\"A\" 工区");
    form3.opt_D.setValue(true);
    auto& form4 = app.form<stability::Form4>();
    form4.Line36.setVisible(true);
    form4.Text19.setText("  ");
    app.form<section::Form7>().Text7.setText("0.30");
    app.form<stability::Form26>().txt1.setText("0.5");
    app.form<stability::Form26>().chk1.setValue(1);
    app.form<section::Form22>().text3.setText("75");
    app.design.deltaDerivedFlag = 1;
    const auto file = app::projectFile(app);
    const std::vector<std::tuple<int, std::string, std::string>> cases = {
        {1, "Form3.opt_T", "False"},  {2, "Form3.opt_D", "True"},   {3, "Form3.Text1", " 擁壁,\"A\" 工区"},
        {45, "Form4.Text19", "  "},   {75, "Form4.Line36", "True"}, {114, "Form22.text3", "75"},
        {122, "Form7.Combo1", "-1 "}, {121, "Form7.Text7", "0.30"}, {179, "deltaDerivedFlag", " 1 "},
        {180, "Form26.txt1", "0.5"},  {183, "Form26.chk1", " 1 "},
    };
    for (const auto& [line, source, value] : cases) {
        EXPECT_EQ(file.sources[line - 1], source) << "line " << line;
        EXPECT_EQ(file.lines[line - 1], value) << "line " << line;
    }
}

TEST_F(ProjectFileTest, SaveAsAsksWritesAndNamesTheScreen) {
    fs::create_directory(dir / "home" / "クレタム");
    const std::string name = path("wall");  // no extension added
    saveAs(name);
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.fileRequests[0].title, "クレタムの保存");
    EXPECT_EQ(ui.fileRequests[0].filter, "クレタム(.rcy)|*.rcy");
    EXPECT_EQ(ui.fileRequests[0].fileName, "");
    EXPECT_EQ(ui.fileRequests[0].initialFolder, (dir / "home" / "クレタム").string());
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(app.state.currentFileName, name);
    EXPECT_EQ(app.form<conditions::Form3>().caption(), name);
    EXPECT_EQ(readTextLines(name), lines());
    const std::string bytes = bytesOf(name);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 183);
    EXPECT_EQ(bytes.substr(0, 7), "False\r\n");

    // Save writes the same bytes after its question; Cancel writes nothing.
    fs::remove(name);
    ui.answers = {kCancel};
    mdi.FileUpdate();
    EXPECT_FALSE(fs::exists(name));
    ui.answers = {kOk};
    mdi.Toolbar1_ButtonClick(app::kToolbarSave);
    EXPECT_EQ(bytesOf(name), bytes);
    const auto msgs = ui.messages();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[1].text, "上書き保存してもよろしいですか？");
    EXPECT_EQ(msgs[1].style, 257);
    EXPECT_EQ(msgs[1].title, "確認");
}

TEST_F(ProjectFileTest, SaveAsOverAnExistingFileAsksFirst) {
    const std::string name = path("old.rcy");
    write(name, "old\r\n");
    app.state.currentFileName = path("before.rcy");
    ui.answers = {kNo};
    saveAs(name);
    EXPECT_EQ(bytesOf(name), "old\r\n");
    EXPECT_EQ(app.state.currentFileName, name);  // refused, yet the chosen name stays
    auto msgs = ui.messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, "同名ファイルがあります。上書き保存しますか？");
    EXPECT_EQ(msgs[0].style, 276);
    EXPECT_EQ(msgs[0].title, "上書き保存の確認");

    ui.answers = {kYes};
    saveAs(name);
    EXPECT_EQ(readTextLines(name), lines());
    EXPECT_EQ(ui.fileRequests.back().initialFolder, (dir / "home").string());  // no クレタム folder
}

TEST_F(ProjectFileTest, CancelledSaveAsLeavesNoNameAndSaveThenAsksForOne) {
    app.state.currentFileName = path("before.rcy");
    saveAs(std::nullopt);
    EXPECT_EQ(app.state.currentFileName, "");
    EXPECT_TRUE(fs::is_empty(dir / "home"));
    EXPECT_TRUE(ui.messages().empty());
    // Save from the toolbar with no file name is Save As.
    ui.files.push_back(path("new.rcy"));
    mdi.Toolbar1_ButtonClick(app::kToolbarSave);
    EXPECT_EQ(ui.fileRequests.size(), 2u);
    EXPECT_EQ(app.state.currentFileName, path("new.rcy"));
    EXPECT_TRUE(fs::exists(path("new.rcy")));
}

TEST_F(ProjectFileTest, FailedSavesAreReportedAndKeepTheOldFileAndName) {
    fs::create_directory(dir / "folder.rcy");
    const std::string readOnly = path("readonly.rcy");
    write(readOnly, "kept\r\n");
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string missingFolder = path("missing/wall.rcy");
    for (const std::string& target : {path("folder.rcy"), readOnly, missingFolder}) {
        SCOPED_TRACE(target);
        ui.clearLog();
        app.state.currentFileName = path("before.rcy");
        ui.answers = {kYes};
        saveAs(target);
        const auto msgs = ui.messages();
        ASSERT_FALSE(msgs.empty());
        EXPECT_EQ(msgs.back().style, 256);
        EXPECT_EQ(msgs.back().title, "エラーメッセージ");
        EXPECT_EQ(msgs.back().text.rfind("保存できませんでした。\n" + target + "\n", 0), 0u)
            << msgs.back().text;
        EXPECT_EQ(app.state.currentFileName, path("before.rcy"));
        EXPECT_NE(app.form<conditions::Form3>().caption(), target);
    }
    EXPECT_TRUE(fs::is_directory(dir / "folder.rcy"));
    EXPECT_EQ(bytesOf(readOnly), "kept\r\n");

    // A character Shift-JIS cannot hold is named with its box; Save leaves the file as it was.
    const std::string name = path("wall.rcy");
    write(name, "kept\r\n");
    app.state.currentFileName = name;
    app.form<stability::Form4>().Text2.setText("壁😀");
    ui.clearLog();
    ui.answers = {kOk};
    mdi.FileUpdate();
    const auto msgs = ui.messages();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_NE(msgs[1].text.find("Form4.Text2 の文字「😀」"), std::string::npos) << msgs[1].text;
    EXPECT_EQ(bytesOf(name), "kept\r\n");
}

TEST_F(ProjectFileTest, ALinkIsFollowedAndStays) {
    const fs::path target = dir / "real.rcy";
    write(target, "old\r\n");
    const fs::path link = dir / "link.rcy";
    fs::create_symlink(target, link);
    ui.answers = {kYes};
    saveAs(link.string());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readTextLines(target), lines());
    EXPECT_EQ(app.state.currentFileName, link.string());
}

}  // namespace
