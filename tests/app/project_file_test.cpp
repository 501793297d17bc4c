/*
 * Tests for saving a project, using an Application driven by a ScriptedUi whose queues supply the
 * file-dialog choices (ui.files) and question answers (ui.answers) and whose log records dialog
 * requests and messages. Each test runs with HOME redirected into its own temporary folder, on a
 * project just made by FileNew. The tests compare the file's lines as app::projectFile builds them
 * from the controls with what Save As and Save write. They also check the overwrite questions, the
 * ".rcy" naming rule, the starting folder of the dialogs, refusals with their reasons, a write cut
 * short by the size limit, and saving through symbolic links.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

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
#include "support/condition_boxes.h"
#include "support/dimension_boxes.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary mode so CRLF endings stay visible; a file that cannot be opened
// yields an empty string, because the stream buffer reports end of file at once.
std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Members initialise in declaration order: ui must come before app, which is built on it, and app
// before mdi, which is taken from it.
struct ProjectFileTest : ::testing::Test {
    ScriptedUi ui;
    app::Application app{ui};
    app::MDIForm1& mdi = app.mdi();
    fs::path dir;
    std::string oldHome;

    // The folder name joins the process id and the test name, so concurrent runs and different
    // tests never share it; remove_all first clears anything an earlier run left. HOME points into
    // it, so the project folder resolves to dir/home/クレタム, as test 139 expects.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("kuretamu_save_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "home");
        // oldHome stays empty when HOME is unset; TearDown writes it back either way.
        if (const char* h = std::getenv("HOME")) oldHome = h;
        ::setenv("HOME", (dir / "home").c_str(), 1);
        mdi.FileNew();
        // Marks the section calculation as done on the fresh project, the state every save test
        // starts from.
        app.state.sectionCalcDone = 1;
    }
    void TearDown() override {
        ::setenv("HOME", oldHome.c_str(), 1);
        // Owner rights on dir are added back before removal, so a test that narrowed them cannot
        // stop the cleanup.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    // Builds the lines from the controls as they stand, without touching the disk; tests compare
    // written files against this.
    std::vector<std::string> lines() { return app::projectFile(app).lines; }
    std::string path(const char* name) { return (dir / name).string(); }
    // Queues the dialog's answer (nullopt acts as Cancel) and then picks the item from the File
    // menu, opening the menu first as the user would.
    void saveAs(const std::optional<std::string>& chosen) {
        ui.files.push_back(chosen);
        input::menu(mdi.Men_F);
        input::menu(mdi.Men_FSav);
    }
    // Binary mode writes the given bytes exactly, so a "\r\n" in them reaches the disk unchanged.
    void write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
};

// A fresh project has exactly 183 lines; the table samples values read straight from unedited
// controls, kept with their surrounding spaces.
TEST_F(ProjectFileTest, LinesOfAFreshProjectComeFromTheDesignTimeControls) {
    const auto l = lines();
    ASSERT_EQ(l.size(), 183u);
    // line number (1-based) -> value
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "False"},  {2, "False"}, {3, ""},     {20, "False"}, {65, "False"}, {71, " 0 "},  {73, " m"},
        {75, "False"}, {80, ""},     {83, " 0 "}, {112, ""},     {115, ""},     {122, "-1 "}, {128, "-1 "},
        {143, "60"},   {149, "60"},  {150, ""},   {178, " 0 "},  {179, ""},     {180, ""},    {183, " 0 "},
    };
    // The table is 1-based, hence line - 1; the streamed line number names the failing entry.
    for (const auto& [line, value] : cases) EXPECT_EQ(l[line - 1], value) << "line " << line;
    // Reading the dialogs for the file neither creates nor shows them.
    EXPECT_FALSE(app.isLoaded<conditions::Form25>());
    // Form19 and Form21 are checked the same way as the existing comment describes for Form25.
    EXPECT_FALSE(app.isLoaded<stability::Form19>());
    EXPECT_FALSE(app.isLoaded<stability::Form21>());
    EXPECT_FALSE(app.isLoaded<stability::Form26>());
    EXPECT_FALSE(app.isLoaded<section::Form22>());
}

// Each edited control must appear under its own source name and with its text verbatim: commas,
// quotes, non-ASCII text and an all-blank "  " are written as typed, with no quoting or trimming.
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

// Each box of the design-conditions and dimensions screens is written on its own line.
TEST_F(ProjectFileTest, EachBoxStandsOnItsLine) {
    // Every box gets its own name as its text, so a value found on the wrong line names the box
    // that was misplaced.
    auto& form3 = app.form<conditions::Form3>();
    auto& form4 = app.form<stability::Form4>();
    for (const conditionstest::ConditionBox& b : conditionstest::conditionBoxes())
        b.in(form3).setText(b.name);
    for (const dimensionstest::DimensionBox& b : dimensionstest::dimensionBoxes())
        b.in(form4).setText(b.name);
    const auto file = app::projectFile(app);
    // The line must give both the "Form.name" source and the text, so a box written twice or under
    // another name fails on either check.
    const auto onItsLine = [&](const char* form, const char* name, int line) {
        EXPECT_EQ(file.sources[line - 1], std::string(form) + "." + name) << "line " << line;
        EXPECT_EQ(file.lines[line - 1], name) << "line " << line;
    };
    for (const conditionstest::ConditionBox& b : conditionstest::conditionBoxes())
        onItsLine("Form3", b.name, b.fileLine);
    for (const dimensionstest::DimensionBox& b : dimensionstest::dimensionBoxes())
        onItsLine("Form4", b.name, b.fileLine);
}

// The project folder exists before Save As, so the dialog opens there; no question is asked
// because nothing stands at the chosen name.
TEST_F(ProjectFileTest, SaveAsAsksWritesAndNamesTheScreen) {
    fs::create_directory(dir / "home" / "クレタム");
    const std::string name = path("wall.rcy");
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
    // 183 newlines for 183 lines means the last line carries a terminator too; the first seven
    // bytes show the CRLF ending.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 183);
    EXPECT_EQ(bytes.substr(0, 7), "False\r\n");

    // Save writes the same bytes after its question; Cancel writes nothing.
    fs::remove(name);
    // Cancelling Save's question writes nothing; OK from the toolbar then writes bytes identical
    // to those Save As wrote. Both questions are logged, so the OK one is msgs[1].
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

// A name without an extension is saved with ".rcy", which the open dialog's filter lists, and the
// overwrite question is asked for that name; any other name is used as given.
TEST_F(ProjectFileTest, SaveAsAddsTheProjectExtensionToANameWithoutOne) {
    // Only wall_b exists beforehand, so it alone triggers the overwrite question, asked for the
    // name with ".rcy" added.
    write(path("wall_b.rcy"), "old\r\n");
    const std::vector<std::tuple<std::string, std::string, bool>> cases = {
        {"wall_a", "wall_a.rcy", false},     {"wall_b", "wall_b.rcy", true},
        {"wall_c.rcy", "wall_c.rcy", false}, {"wall_d.txt", "wall_d.txt", false},
        {"壁.v2", "壁.v2", false},           {".wall", ".wall.rcy", false},
    };
    for (const auto& [chosen, saved, asked] : cases) {
        SCOPED_TRACE(chosen);
        ui.clearLog();
        ui.answers = {kYes};
        saveAs(path(chosen.c_str()));
        EXPECT_EQ(ui.messages().size(), asked ? 1u : 0u);
        EXPECT_EQ(app.state.currentFileName, path(saved.c_str()));
        EXPECT_EQ(app.form<conditions::Form3>().caption(), path(saved.c_str()));
        EXPECT_EQ(readTextLines(path(saved.c_str())), lines());
        // A name that gained an extension must not also have been created bare.
        EXPECT_FALSE(fs::exists(path(chosen.c_str())) && chosen != saved);
    }
}

// Declining the overwrite leaves the old bytes in place; the second attempt, answered Yes,
// replaces them.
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
}

// The dialogs open in the project folder, which the first Save As makes; then in the folder of the
// file last chosen in either dialog.
TEST_F(ProjectFileTest, DialogsOpenInTheProjectFolderThenInTheLastOneUsed) {
    const fs::path project = dir / "home" / "クレタム";
    // The Close question comes up because a project is open; the queued nullopt cancels the open
    // dialog.
    ui.answers = {kOk};  // the Close question
    ui.files.push_back(std::nullopt);
    mdi.FileOpen();
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.fileRequests.back().initialFolder, project.string());
    EXPECT_FALSE(fs::exists(project)) << "opening makes no folder";
    // Even a cancelled Save As creates the project folder, whereas the cancelled Open above did
    // not.
    saveAs(std::nullopt);
    EXPECT_EQ(ui.fileRequests.back().initialFolder, project.string());
    EXPECT_TRUE(fs::is_directory(project));

    fs::create_directory(dir / "site");
    saveAs((dir / "site" / "wall.rcy").string());
    ui.answers = {kOk};
    ui.files.push_back(std::nullopt);
    mdi.FileOpen();
    // Four requests so far: Open, the cancelled Save As, the Save As into site, and this Open,
    // which starts in site.
    ASSERT_EQ(ui.fileRequests.size(), 4u);
    EXPECT_EQ(ui.fileRequests.back().initialFolder, (dir / "site").string());
    saveAs(std::nullopt);
    EXPECT_EQ(ui.fileRequests.back().initialFolder, (dir / "site").string());
}

// A cancelled Save As keeps the file name, the caption and Save, which then writes the old file after
// its question. A project that never had a file is saved from the toolbar through Save As.
TEST_F(ProjectFileTest, CancelledSaveAsChangesNothing) {
    // With no file name yet, the toolbar's Save runs the Save As dialog; the queued name is taken.
    ui.files.push_back(path("new.rcy"));
    mdi.Toolbar1_ButtonClick(app::kToolbarSave);
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.fileRequests[0].title, "クレタムの保存");
    EXPECT_EQ(app.state.currentFileName, path("new.rcy"));
    ASSERT_TRUE(fs::exists(path("new.rcy")));

    // The file is removed so the later Save must visibly recreate it.
    fs::remove(path("new.rcy"));
    ui.clearLog();
    saveAs(std::nullopt);
    EXPECT_EQ(app.state.currentFileName, path("new.rcy"));
    EXPECT_EQ(app.form<conditions::Form3>().caption(), path("new.rcy"));
    EXPECT_TRUE(ui.messages().empty());
    input::menu(mdi.Men_F);
    // After the cancelled Save As the overwrite item is still offered, because the file name was
    // kept.
    EXPECT_TRUE(mdi.Men_FOvw.enabled());
    ui.answers = {kOk};
    mdi.Toolbar1_ButtonClick(app::kToolbarSave);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "上書き保存してもよろしいですか？");
    EXPECT_EQ(ui.fileRequests.size(), 1u) << "no dialog for Save";
    EXPECT_EQ(readTextLines(path("new.rcy")), lines());
}

// What stands at the chosen name, or where it points, and may not be written: refused with the
// reason before anything is asked or opened (a pipe would block the program), the old file, the link
// and the project's file name kept. Save refuses the same after its question.
TEST_F(ProjectFileTest, SavesThatCannotBeMadeAreRefusedWithTheirReason) {
    // Builds one target for each refusal reason: a read-only file, a folder locked to read and
    // execute, a folder named like a project, a named pipe, a bound Unix socket, and a path
    // through a plain file.
    const std::string kept = "kept\r\n";
    write(path("readonly.rcy"), kept);
    fs::permissions(path("readonly.rcy"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directory(dir / "locked");
    write(dir / "locked" / "wall.rcy", kept);
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    fs::create_directory(dir / "folder.rcy");
    ASSERT_EQ(::mkfifo(path("pipe.rcy").c_str(), 0644), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = path("sock.rcy");
    // sun_path has a fixed size; the zero-initialised address keeps the copied path terminated.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    write(path("plain.rcy"), kept);
    // The dangling link points into a missing folder; saving through it must not create that
    // folder (checked at 358).
    fs::create_symlink(dir / "nowhere" / "wall.rcy", dir / "dangling.rcy");
    fs::create_symlink(dir / "loop_b.rcy", dir / "loop_a.rcy");
    fs::create_symlink(dir / "loop_a.rcy", dir / "loop_b.rcy");
    fs::create_symlink(dir / "self.rcy", dir / "self.rcy");
    // A relative link, resolved against its own folder, so it reaches pipe.rcy beside it.
    fs::create_symlink("pipe.rcy", dir / "to_pipe.rcy");
    fs::create_symlink(dir / "folder.rcy", dir / "to_folder.rcy");
    fs::create_symlink("/dev/null", dir / "to_device.rcy");
    fs::create_symlink(dir / "readonly.rcy", dir / "to_readonly.rcy");
    // A single 300-character name, and a path grown in 200-character components to at least 5000
    // characters; neither folder is created.
    const std::string longName = path((std::string(300, 'w') + ".rcy").c_str());
    std::string longPath = dir.string();
    while (longPath.size() < 5000) longPath += "/" + std::string(200, 'd');
    longPath += "/wall.rcy";

    struct Case {
        std::string target;
        const char* reason;
        // Cases marked false are skipped in the Save As pass and tried only by setting the
        // project's file name directly.
        bool chosenInTheDialog = true;  // else only as the project's file, for Save
    };
    const std::vector<Case> cases = {
        {path("missing/wall.rcy"), "保存先のフォルダがありません。"},
        {path("plain.rcy/wall.rcy"), "パスの途中にフォルダではないものがあります。"},
        {path("readonly.rcy"), "読み取り専用のファイルです。"},
        {(dir / "locked" / "wall.rcy").string(), "保存先のフォルダは読み取り専用です。"},
        {(dir / "locked" / "new.rcy").string(), "保存先のフォルダは読み取り専用です。"},
        {path("folder.rcy"), "ファイルではなくフォルダです。"},
        {"/dev/null", "ファイルではなくデバイスです。", false},
        {longName, "ファイル名が長すぎます。"},
        {longPath, "ファイル名が長すぎます。"},
        {path("pipe.rcy"), "ファイルではなく名前付きパイプです。"},
        {socketPath, "ファイルではなくソケットです。"},
        {path("dangling.rcy"), "リンク先のフォルダがありません。"},
        {path("loop_a.rcy"), "シンボリックリンクが循環しています。"},
        {path("self.rcy"), "シンボリックリンクが循環しています。"},
        {path("to_pipe.rcy"), "ファイルではなく名前付きパイプです。"},
        {path("to_folder.rcy"), "ファイルではなくフォルダです。"},
        {path("to_device.rcy"), "ファイルではなくデバイスです。"},
        {path("to_readonly.rcy"), "読み取り専用のファイルです。"},
    };
    // Records each entry's name with its link target or its file bytes, sorted, and uses
    // symlink_status so links themselves are described rather than followed; any created, replaced
    // or altered entry changes the result.
    auto folderAsItWas = [&] {
        std::vector<std::string> entries;
        for (const auto& e : fs::directory_iterator(dir)) {
            const fs::path p = e.path();
            const fs::file_status st = fs::symlink_status(p);
            entries.push_back(p.filename().string() + (fs::is_symlink(st)
                                                           ? " -> " + fs::read_symlink(p).string()
                                                       : fs::is_regular_file(st) ? " = " + bytesOf(p)
                                                                                 : ""));
        }
        std::sort(entries.begin(), entries.end());
        return entries;
    };
    const std::vector<std::string> before = folderAsItWas();
    app.state.currentFileName = path("before.rcy");
    // The first pass runs Save As through the dialog, the second runs Save on the project's file
    // name after its OK question; the name is reset after each pass.
    for (const bool saveAsCommand : {true, false}) {
        for (const Case& c : cases) {
            if (saveAsCommand && !c.chosenInTheDialog) continue;
            SCOPED_TRACE((saveAsCommand ? "Save As " : "Save ") + c.target);
            ui.clearLog();
            if (saveAsCommand) {
                saveAs(c.target);
            } else {
                app.state.currentFileName = c.target;
                ui.answers = {kOk};
                mdi.FileUpdate();
            }
            const auto msgs = ui.messages();
            // Save As logs only the refusal, while Save also logs its question first; in neither
            // case is an overwrite question asked before the refusal.
            ASSERT_EQ(msgs.size(), saveAsCommand ? 1u : 2u) << "no overwrite question";
            EXPECT_EQ(msgs.back().text, "保存できませんでした。\n" + c.target + "\n" + c.reason);
            EXPECT_EQ(msgs.back().style, 256);
            EXPECT_EQ(msgs.back().title, "エラーメッセージ");
            // Save As keeps the earlier name; Save keeps the target set at 345, since that is what
            // it was asked to save.
            EXPECT_EQ(app.state.currentFileName, saveAsCommand ? path("before.rcy") : c.target);
            EXPECT_NE(app.form<conditions::Form3>().caption(), c.target);
            EXPECT_EQ(folderAsItWas(), before);
            EXPECT_EQ(bytesOf(dir / "locked" / "wall.rcy"), kept);
            EXPECT_FALSE(fs::exists(dir / "nowhere"));
        }
        app.state.currentFileName = path("before.rcy");
    }
    ::close(sock);
    // The locked folder gets its rights back so TearDown can delete the file inside it.
    fs::permissions(dir / "locked", fs::perms::owner_all);

    // A character Shift-JIS cannot hold is named with its box; Save leaves the file as it was.
    const std::string name = path("wall.rcy");
    write(name, "kept\r\n");
    app.state.currentFileName = name;
    // An emoji cannot be encoded in Shift-JIS; the message names both the box and the character,
    // and the existing file is left as it was.
    app.form<stability::Form4>().Text2.setText("壁😀");
    ui.clearLog();
    ui.answers = {kOk};
    mdi.FileUpdate();
    const auto msgs = ui.messages();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[1].text,
              "保存できませんでした。\n" + name + "\nForm4.Text2 の文字「😀」は Shift-JIS で保存できません。");
    EXPECT_EQ(bytesOf(name), "kept\r\n");
}

// A write that fails part-way (here the process's file size limit, as a full disk would) is
// reported and leaves the old file whole, with no partial file beside it.
TEST_F(ProjectFileTest, AWriteThatFailsPartWayKeepsTheOldFile) {
    const std::string name = path("wall.rcy");
    write(name, "kept\r\n");
    app.state.currentFileName = name;
    // The limit is set to 100 bytes, well under the 183-line file, and SIGXFSZ is ignored, so the
    // oversized write fails with an error instead of ending the process.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    ui.answers = {kOk};
    mdi.FileUpdate();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    const auto msgs = ui.messages();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[1].text, "保存できませんでした。\n" + name + "\nファイルが大きすぎて書き込めません。");
    EXPECT_EQ(bytesOf(name), "kept\r\n");
    // Only home and wall.rcy remain, so no partial or temporary file was left beside the original.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2) << "home and the file";
}

// Saving through a symbolic link writes the file it points to, made when its folder is there, and
// keeps the link; the overwrite question is asked only when a file stands there.
TEST_F(ProjectFileTest, ALinkIsFollowedAndStays) {
    write(dir / "real.rcy", "old\r\n");
    fs::create_directory(dir / "sub");
    struct Case {
        const char* link;
        fs::path pointsTo;
        fs::path written;
        bool asked;
    };
    // chain_a points to chain_b, which points to sub/../real.rcy, a relative target that resolves
    // to dir/real.rcy.
    fs::create_symlink("chain_b.rcy", dir / "chain_a.rcy");
    fs::create_symlink("sub/../real.rcy", dir / "chain_b.rcy");
    const std::vector<Case> cases = {
        {"link.rcy", dir / "real.rcy", dir / "real.rcy", true},
        {"relative.rcy", "sub/made.rcy", dir / "sub" / "made.rcy", false},
        {"dangling.rcy", dir / "new.rcy", dir / "new.rcy", false},
        {"chain_a.rcy", "chain_b.rcy", dir / "real.rcy", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        const fs::path link = dir / c.link;
        // chain_a already exists from above, so only the other links are created here, each
        // pointing where its case says.
        if (!fs::is_symlink(fs::symlink_status(link))) fs::create_symlink(c.pointsTo, link);
        ui.clearLog();
        ui.answers = {kYes};
        saveAs(link.string());
        EXPECT_EQ(ui.messages().size(), c.asked ? 1u : 0u);
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
        // The link itself is unchanged: its target is written through, not replaced.
        EXPECT_EQ(fs::read_symlink(link), c.pointsTo);
        EXPECT_EQ(readTextLines(c.written), lines());
        EXPECT_EQ(app.state.currentFileName, link.string());
        // Save goes the same way.
        write(c.written, "old\r\n");
        ui.answers = {kOk};
        mdi.FileUpdate();
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
        EXPECT_EQ(readTextLines(c.written), lines());
    }
}

}  // namespace
