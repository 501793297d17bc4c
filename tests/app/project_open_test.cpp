#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "app/mdi_form1.h"
#include "app/project_file.h"
#include "platform/text_file.h"
#include "section/form22.h"
#include "support/project_files.h"

using namespace platform;
using platform::input::click;
namespace fs = std::filesystem;

namespace {

std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// What Open must give back: every line of the file, and the records the screens' results come from.
struct Snapshot {
    std::vector<std::string> lines;
    std::vector<float> numbers;
    bool operator==(const Snapshot&) const = default;
};

struct ProjectOpenTest : ::testing::Test {
    projecttest::Project s;
    app::Application& app = s.app;
    app::MDIForm1& mdi = app.mdi();
    fs::path dir;
    std::string oldHome;

    void SetUp() override {
        dir = fs::temp_directory_path() / ("kuretamu_open_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "home");
        if (const char* h = std::getenv("HOME")) oldHome = h;
        ::setenv("HOME", (dir / "home").c_str(), 1);
    }
    void TearDown() override {
        ::setenv("HOME", oldHome.c_str(), 1);
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    std::string path(const char* name) { return (dir / name).string(); }
    void write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
    void writeLines(const fs::path& p, const std::vector<std::string>& lines) {
        platform::writeTextLines(p, lines);
    }
    void saveAs(const std::string& name) {
        s.ui.files.push_back(name);
        input::menu(mdi.Men_FSav);
    }
    // Open as the menu runs it; the Close question, asked while a project is open, is answered OK.
    void open(const std::optional<std::string>& name) {
        if (app.isLoaded<conditions::Form3>() || app.isLoaded<stability::Form4>() ||
            app.isLoaded<section::Form7>())
            s.ui.answers.push_front(kOk);
        s.ui.files.push_back(name);
        input::menu(mdi.Men_FOpn);
    }
    void newProject() {
        s.ui.answers.push_front(kOk);
        mdi.FileNew();
    }

    Snapshot snapshot() {
        const auto& st = app.stability;
        const auto& sec = app.section;
        Snapshot shot{app::projectFile(app).lines,
                      {app.design.activePressureCoefficient, app.design.baseFrictionCoefficient,
                       app.design.stabilityWallFrictionAngle, app.design.horizontalSeismicCoefficient,
                       app.geometry.baseWidth, app.geometry.keyHeight, st.slidingSafety, st.eccentricity,
                       sec.sectionKA}};
        for (float v : sec.computedSpacing) shot.numbers.push_back(v);
        return shot;
    }

    void roundTrip();
};

// Save, New, Open: every line and result back as saved, and Save writes the same bytes again.
void ProjectOpenTest::roundTrip() {
    const std::string name = path("wall.rcy");
    saveAs(name);
    const Snapshot before = snapshot();
    const std::string bytes = bytesOf(name);
    newProject();
    ASSERT_NE(snapshot(), before);
    s.ui.clearLog();
    open(name);
    ASSERT_EQ(s.ui.messages().size(), 1u);
    EXPECT_EQ(s.ui.messages()[0].text, "閉じてもよろしいですか？");
    const Snapshot after = snapshot();
    EXPECT_EQ(after.lines, before.lines);
    EXPECT_EQ(after.numbers, before.numbers);
    s.ui.answers = {kOk};
    mdi.FileUpdate();
    EXPECT_EQ(bytesOf(name), bytes);

    // Where Open leaves the program.
    auto& form3 = app.form<conditions::Form3>();
    auto& form4 = app.form<stability::Form4>();
    auto& form7 = app.form<section::Form7>();
    EXPECT_EQ(app.state.currentFileName, name);
    EXPECT_EQ(app.state.sectionCalcDone, 1);
    EXPECT_EQ(app.state.currentScreen, app::kConditionsScreen);
    EXPECT_TRUE(app.stabilityCheckDone());
    EXPECT_EQ(form3.caption(), name);
    EXPECT_TRUE(form3.visible());
    EXPECT_FALSE(form4.visible());
    EXPECT_FALSE(form7.visible());
    EXPECT_EQ(app.focusedControl(), &form3.Text1);
    EXPECT_TRUE(form7.cmd7.enabled());
    EXPECT_TRUE(form7.chk1.enabled());
    for (int button : {app::kToolbarSave, app::kToolbarPreview, app::kToolbarPrint})
        EXPECT_TRUE(mdi.Toolbar1.button(button).enabled) << button;
    for (const platform::Label* verdict : {&form4.Label26, &form4.Label36, &form4.Label40})
        EXPECT_TRUE(verdict->visible()) << verdict->name();
}

TEST_F(ProjectOpenTest, ResidentialWallWithHeelToeAndKeyComesBackAsSaved) {
    s.residentialWithKey();
    roundTrip();
    EXPECT_TRUE(app.form<stability::Form4>().Label46.visible());
}

TEST_F(ProjectOpenTest, RoadSeismicWallComesBackAsSaved) {
    s.roadSeismic();
    roundTrip();
}

TEST_F(ProjectOpenTest, AFileThatIsNoProjectChangesNothingAndIsReported) {
    s.roadSeismic();
    const std::string own = path("own.rcy");
    saveAs(own);
    auto good = platform::readTextLines(own);
    std::vector<std::string> hundred(good.begin(), good.begin() + 100);
    std::vector<std::string> short178(good.begin(), good.begin() + 178);
    writeLines(dir / "hundred.rcy", hundred);
    writeLines(dir / "short.rcy", short178);
    write(dir / "empty.rcy", "");
    std::string bytes = bytesOf(own);
    write(dir / "bytes.rcy", "\x81\x7f" + bytes);  // 81 7F is no character
    write(dir / "locked.rcy", bytes);
    ::chmod((dir / "locked.rcy").c_str(), 0);
    fs::create_directory(dir / "folder.rcy");
    // The project followed by a megabyte of blank lines.
    write(dir / "huge.rcy", bytes + std::string(1 << 20, '\n'));
    // Reading a pipe would wait for a writer for ever.
    ASSERT_EQ(::mkfifo(path("pipe.rcy").c_str(), 0644), 0);
    fs::create_symlink(dir / "loop_b.rcy", dir / "loop_a.rcy");
    fs::create_symlink(dir / "loop_a.rcy", dir / "loop_b.rcy");

    struct Case {
        const char* name;
        std::string reason;
    };
    std::vector<Case> cases = {
        {"missing.rcy", "ファイルが見つかりません。"},
        {"folder.rcy", "ファイルではなくフォルダです。"},
        {"pipe.rcy", "ファイルではなく名前付きパイプです。"},
        {"loop_a.rcy", "シンボリックリンクが循環しています。"},
        {"empty.rcy", "行数が足りません（179行未満）。"},
        {"hundred.rcy", "行数が足りません（179行未満）。"},
        {"short.rcy", "行数が足りません（179行未満）。"},
        {"bytes.rcy", "1行目に Shift-JIS で読めない文字があります。"},
        {"huge.rcy", "ファイルが大きすぎます。"},
    };
    // An administrator reads any file.
    if (::geteuid() != 0) cases.push_back({"locked.rcy", "ファイルを読む権限がありません。"});
    const Snapshot before = snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.ui.clearLog();
        open(path(c.name));
        const auto msgs = s.ui.messages();
        ASSERT_EQ(msgs.size(), 2u) << "the Close question, then the refusal";
        // The path once, then the reason in the engineer's words.
        EXPECT_EQ(msgs[1].text, "プロジェクトファイルを開けません。\n" + path(c.name) + "\n" + c.reason);
        EXPECT_EQ(msgs[1].style, 256);
        EXPECT_EQ(msgs[1].title, "エラーメッセージ");
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(app.state.currentFileName, own);
        EXPECT_EQ(app.state.sectionCalcDone, 1);
        EXPECT_TRUE(app.form<section::Form7>().cmd7.enabled());
    }
    EXPECT_EQ(s.ui.fileRequests.back().title, "クレタムを開く");
    EXPECT_EQ(s.ui.fileRequests.back().filter, "クレタム(.rcy)|*.rcy");
    EXPECT_EQ(s.ui.fileRequests.back().fileName, "");
}

// Open while a project is open asks the Close question first; Cancel keeps everything and shows no
// dialog.
TEST_F(ProjectOpenTest, OpenAsksBeforeItDropsTheProjectOnTheScreens) {
    s.roadSeismic();
    saveAs(path("own.rcy"));
    const Snapshot before = snapshot();
    s.ui.clearLog();
    s.ui.answers = {kCancel};
    input::menu(mdi.Men_FOpn);
    ASSERT_EQ(s.ui.messages().size(), 1u);
    EXPECT_EQ(s.ui.messages()[0].text, "閉じてもよろしいですか？");
    EXPECT_EQ(s.ui.messages()[0].style, 289);
    EXPECT_EQ(s.ui.messages()[0].title, "確認");
    EXPECT_TRUE(s.ui.fileRequests.empty());
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(app.state.currentFileName, path("own.rcy"));
    EXPECT_EQ(app.state.sectionCalcDone, 1);
}

TEST_F(ProjectOpenTest, CancelledDialogKeepsTheProjectButForgetsItsFile) {
    s.roadSeismic();
    saveAs(path("own.rcy"));
    const Snapshot before = snapshot();
    s.ui.clearLog();
    open(std::nullopt);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(s.ui.messages().size(), 1u) << "the Close question alone";
    EXPECT_EQ(app.state.currentFileName, "");
}

// The kinds of project the tests build, each in a program of its own.
struct Kind {
    const char* name;
    std::function<void(projecttest::Project&)> build;
};
const std::vector<Kind>& projectKinds() {
    static const std::vector<Kind> kinds = {
        {"residential, key", [](projecttest::Project& p) { p.residentialWithKey(); }},
        {"residential, seismic, key", [](projecttest::Project& p) { p.residentialWithKey(true); }},
        {"road, seismic", [](projecttest::Project& p) { p.roadSeismic(); }},
        {"road, key", [](projecttest::Project& p) { p.roadWithKey(); }},
    };
    return kinds;
}

// Saves the project under `name` (in place of what is there) and returns the file's lines.
std::vector<std::string> saveProject(projecttest::Project& p, const std::string& name) {
    fs::remove(name);
    p.ui.files.push_back(name);
    input::menu(p.app.mdi().Men_FSav);
    return platform::readTextLines(name);
}

// Opens `name` as the menu does, the Close question answered OK, with a fresh log.
void reopen(projecttest::Project& p, const std::string& name) {
    p.ui.clearLog();
    p.ui.answers = {kOk};
    p.ui.files.push_back(name);
    input::menu(p.app.mdi().Men_FOpn);
}

using Edits = std::vector<std::pair<int, const char*>>;

// The lines with `edits` made to them, each a line number and its new text.
std::vector<std::string> edited(std::vector<std::string> lines, const Edits& edits) {
    for (const auto& [line, value] : edits) lines[line - 1] = value;
    return lines;
}

// A project of `kind` saved under `name` and opened again with its lines changed by `edits`; the
// lines as saved.
std::vector<std::string> reopenEdited(projecttest::Project& p, const Kind& kind, const std::string& name,
                                      const Edits& edits) {
    kind.build(p);
    const auto saved = saveProject(p, name);
    platform::writeTextLines(name, edited(saved, edits));
    reopen(p, name);
    return saved;
}

// Lines of the file that hold results: the verdict rows of the dimensions screen, the computed
// spacings and the stresses and verdicts of the section screen.
bool resultLine(int line) {
    return (line >= 46 && line <= 64) || (line >= 129 && line <= 135) || (line >= 150 && line <= 177);
}

// Whatever the file says of the results, the screens show what Open computed: a file whose result
// lines hold numbers no calculation gives opens to the project as saved.
TEST_F(ProjectOpenTest, ResultsComeFromTheRecomputationNeverFromTheFile) {
    const char* hostile[] = {"nan", "inf", "-0.000", "-12.5", "∴O.K", "O.K", "> 1.5∴O.K"};
    for (const Kind& kind : projectKinds()) {
        SCOPED_TRACE(kind.name);
        projecttest::Project p;
        kind.build(p);
        const std::string name = path("wall.rcy");
        const auto saved = saveProject(p, name);
        auto lines = saved;
        for (int line = 1, i = 0; line <= 179; ++line) {
            if (resultLine(line)) lines[line - 1] = hostile[i++ % std::size(hostile)];
        }
        writeLines(name, lines);
        reopen(p, name);
        EXPECT_EQ(p.ui.messages().size(), 1u) << "the Close question alone";
        const auto reopened = app::projectFile(p.app).lines;
        for (int line = 1; line <= 179; ++line)
            EXPECT_EQ(reopened[line - 1], saved[line - 1]) << "line " << line;
        EXPECT_EQ(p.app.state.sectionCalcDone, 1);
    }
}

// After Open the verdict rows of the dimensions screen are those a check of the same wall shows:
// the same captions, colours and rows shown, and no heading without its value.
TEST_F(ProjectOpenTest, VerdictRowsAreThoseOfALiveCheck) {
    for (const Kind& kind : projectKinds()) {
        SCOPED_TRACE(kind.name);
        projecttest::Project p;
        kind.build(p);
        const std::string name = path("wall.rcy");
        saveProject(p, name);
        reopen(p, name);
        auto rows = [&p] {
            auto& f = p.app.form<stability::Form4>();
            std::vector<std::string> out;
            for (const platform::Label* l :
                 {&f.Label26, &f.Label27, &f.Label28, &f.Label50, &f.Label51, &f.Label52, &f.Label30,
                  &f.Label31, &f.Label32, &f.Label33, &f.Label34, &f.Label35, &f.Label36, &f.Label38,
                  &f.Label39, &f.Label40, &f.Label49, &f.Label46, &f.Label47, &f.Label48}) {
                const platform::Color c = l->foreColor();
                out.push_back(l->name() + (l->visible() ? " shown " : " hidden ") + l->caption() + " " +
                              std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
            }
            return out;
        };
        const auto afterOpen = rows();
        EXPECT_FALSE(p.app.form<stability::Form4>().Label49.visible() &&
                     p.app.form<stability::Form4>().Label48.caption().empty())
            << "a heading without its value";
        input::click(p.app.form<conditions::Form3>().cmd3);
        input::click(p.app.form<stability::Form4>().cmd3);
        ASSERT_TRUE(p.app.stabilityCheckDone());
        EXPECT_EQ(afterOpen, rows());
    }
}

// A step that fails shows no result of its own or of the steps that need it, and the calculation,
// the commands and the drawing follow what was computed; one message names what could not be
// computed and why.
TEST_F(ProjectOpenTest, AFailedStepLeavesItsResultsEmptyAndIsNamed) {
    s.residentialWithKey();
    const std::string name = path("wall.rcy");
    saveAs(name);
    const auto good = platform::readTextLines(name);
    using Names = std::vector<std::string>;
    struct Case {
        int line;
        const char* value;
        std::string message;
        bool stabilityDone;
        Names rowsWithResults;  // of the section screen, by caption
        Names offered;          // by the File menu
    };
    const Names allRows = {"Ａ 中央部", "Ｂ 固定部", "Ｃ 固定部", "Ｄ 中央部",
                           "Ｅ 固定部", "Ｆ 中央部", "Ｇ 固定部"};
    const Names everything = {"Men_FNew", "Men_FOpn", "Men_FCls", "Men_FOvw",
                              "Men_FSav", "Men_FImg", "Men_FPrn", "Men_FEnd"};
    const std::vector<Case> cases = {
        // The soil's unit weight: the wall's weight overflows.
        {9,
         "1e38",
         "次の計算ができませんでした。\n安定性の検討：数値を計算できませんでした：擁壁の自重\n"
         "断面計算：安定性の検討をしてください。",
         false,
         {},
         {"Men_FNew", "Men_FOpn", "Men_FCls", "Men_FEnd"}},
        // Row C's cover deeper than its slab: its run refused, so "応力度計算" judges no row.
        {145,
         "900",
         "次の計算ができませんでした。\n断面計算（Ｃ 固定部）：0以上400未満の数値を入力してください。（鉄筋の"
         "かぶり厚さ：「900」）",
         true,
         {},
         {"Men_FNew", "Men_FOpn", "Men_FCls", "Men_FImg", "Men_FPrn", "Men_FEnd"}},
        // Row C's cover within its slab, but its bar at that cover not: named with the bar.
        {145,
         "399",
         "次の計算ができませんでした。\n断面計算（Ｃ 固定部）：かぶり厚さ 399mm の D16,D19 が部材の厚さ "
         "400mm "
         "に納まりません。",
         true,
         {},
         {"Men_FNew", "Men_FOpn", "Men_FCls", "Men_FImg", "Men_FPrn", "Men_FEnd"}},
        {0, "", "", true, allRows, everything},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + " " + c.value);
        auto lines = good;
        if (c.line > 0) lines[c.line - 1] = c.value;
        writeLines(name, lines);
        s.ui.clearLog();
        open(name);
        const auto msgs = s.ui.messages();
        ASSERT_EQ(msgs.size(), c.message.empty() ? 1u : 2u);
        if (!c.message.empty()) {
            EXPECT_EQ(msgs[1].text, c.message);
            EXPECT_EQ(msgs[1].style, 256);
            EXPECT_EQ(msgs[1].title, "エラーメッセージ");
        }
        EXPECT_EQ(app.stabilityCheckDone(), c.stabilityDone);
        auto& f4 = app.form<stability::Form4>();
        for (platform::Label* l :
             {&f4.Label26, &f4.Label27, &f4.Label28, &f4.Label31, &f4.Label36, &f4.Label38, &f4.Label39,
              &f4.Label40, &f4.Label46, &f4.Label47, &f4.Label48}) {
            EXPECT_EQ(l->visible(), c.stabilityDone) << l->name();
            EXPECT_EQ(l->caption().empty(), !c.stabilityDone) << l->name();
        }
        auto& f7 = app.form<section::Form7>();
        Names judged;
        for (int p = 0; p < section::kPositionCount; ++p) {
            const auto row = f7.row(static_cast<section::DesignPosition>(p));
            const bool anyResult =
                std::any_of(row.results.begin(), row.results.end(),
                            [](const platform::Label* l) { return !l->caption().empty(); });
            if (!anyResult) continue;
            judged.push_back(row.caption->caption());
            for (const platform::Label* l : row.results) EXPECT_FALSE(l->caption().empty()) << l->name();
        }
        EXPECT_EQ(judged, c.rowsWithResults);
        const bool complete = c.rowsWithResults == allRows;
        EXPECT_EQ(app.state.sectionCalcDone, complete ? 1 : 0);
        EXPECT_EQ(f7.cmd7.enabled(), complete);
        EXPECT_EQ(f7.chk1.enabled(), complete);
        EXPECT_EQ(mdi.Toolbar1.button(app::kToolbarSave).enabled, complete);
        EXPECT_EQ(mdi.Toolbar1.button(app::kToolbarPreview).enabled, c.stabilityDone);
        EXPECT_EQ(mdi.Toolbar1.button(app::kToolbarPrint).enabled, c.stabilityDone);
        Names offered;
        input::menu(mdi.Men_F);
        for (platform::MenuItem* item : mdi.Men_F.items()) {
            if (!item->isSeparator() && item->enabled()) offered.push_back(item->name());
        }
        EXPECT_EQ(offered, c.offered);
        // The texts of the file stay in their boxes for the engineer to mend.
        EXPECT_EQ(app::projectFile(app).lines[8], lines[8]);
    }
}

// A value the screens refuse when it is typed is refused when a file gives it: the step that would
// use it is not computed, the message gives the screen's own words and the box, and the box keeps
// the file's text for the engineer to mend. A value the program computes from it (KA, μ) is not
// computed either: its box is empty, and the stability check asks for it.
TEST_F(ProjectOpenTest, ValuesTheScreensRefuseAreRefusedInTheFile) {
    struct Case {
        int kind;  // of projectKinds()
        int line;
        const char* value;
        const char* reason;
        const char* derived = "";  // the computed value that the refused one leaves out, named first
        Edits with = {};           // lines that make the project
    };
    constexpr const char* kKaMissing = "主働土圧係数を入力又は計算してください。（設計条件）";
    const std::vector<Case> cases = {
        {0, 9, "-1", "0以上の数値を入力してください。（設計条件：「-1」）"},
        {0, 9, "-1e30", "0以上の数値を入力してください。（設計条件：「-1e30」）"},
        {0, 9, "1O", "数値を入力してください。（設計条件：「1O」）"},
        // Beyond the field: "寸法の入力 >" stops where it reads the conditions.
        {0, 9, "1e39", "数値を計算できませんでした：土の単位体積重量（設計条件：「1e39」）"},
        {2, 4, "1e308", "数値を計算できませんでした：コンクリートの設計基準強度（設計条件：「1e308」）"},
        {0, 3, "", "築造地を入力してください。（設計条件）"},
        {0, 12, "90", kKaMissing,
         "主働土圧係数の計算：0以上90未満の数値を入力してください。（設計条件：「90」）"},
        {0, 15, "90", "底面の摩擦係数を入力又は計算してください。（設計条件）",
         "底面の摩擦係数の計算：0以上90未満の数値を入力してください。（設計条件：「90」）"},
        {0, 11, "-90", kKaMissing,
         "主働土圧係数の計算：-90を超え90未満の数値を入力してください。（設計条件：「-90」）"},
        {1, 88, "1", kKaMissing,
         "主働土圧係数の計算：0以上1未満の数値を入力してください。（水平震度：「1」）"},
        {1, 87, "abc", kKaMissing, "主働土圧係数の計算：数値を入力してください。（水平震度：「abc」）"},
        // A typed KA has a value: every soil presses.
        {0,
         19,
         "0",
         "0より大きい数値を入力してください。（設計条件：「0」）",
         "",
         {{20, "True"}, {21, "False"}}},
        {0, 30, "", "寸法を入力してください。（寸法）"},
        {0, 37, "0", "0より大きい数値を入力してください。（寸法：「0」）"},
        {0, 44, "-5", "0以上の数値を入力してください。（寸法：「-5」）"},
        {0, 92, "False", "転倒に対する検討方法を選択してください。"},
        {1, 108, " 1 ", "上載荷重の慣性力の作用位置を入力して下さい。（安全性の検討方法（地震時））"},
        {0, 80, "-1", "0以上の数値を入力してください。（突起の計算：「-1」）"},
        // The key lies under the base, 3 m wide (2.2 m on the road), from its position at 1.1 m.
        {0, 81, "3", "0以上3未満の数値を入力してください。（突起の計算：「3」）"},
        {0, 82, "90", "0を超え1.9以下の数値を入力してください。（突起の計算：「90」）"},
        {3, 182, "90", "0を超え1.1以下の数値を入力してください。（突起の計算：「90」）"},
        {0, 82, "0", "0を超え1.9以下の数値を入力してください。（突起の計算：「0」）"},
        {3, 180, "-1", "0以上の数値を入力してください。（突起の計算：「-1」）"},
    };
    for (const Case& c : cases) {
        const Kind& kind = projectKinds()[c.kind];
        SCOPED_TRACE(std::string(kind.name) + ", line " + std::to_string(c.line) + " " + c.value);
        projecttest::Project p;
        Edits edits = c.with;
        edits.emplace_back(c.line, c.value);
        reopenEdited(p, kind, path("wall.rcy"), edits);
        // The Close question, then the one message of Open.
        const auto msgs = p.ui.messages();
        ASSERT_EQ(msgs.size(), 2u);
        EXPECT_EQ(msgs.back().text, std::string("次の計算ができませんでした。\n") + c.derived +
                                        (*c.derived ? "\n" : "") + "安定性の検討：" + c.reason +
                                        "\n断面計算：安定性の検討をしてください。");
        EXPECT_FALSE(p.app.stabilityCheckDone());
        EXPECT_EQ(p.app.state.sectionCalcDone, 0);
        const auto reopened = app::projectFile(p.app).lines;
        EXPECT_EQ(reopened[c.line - 1], c.value);
        for (int line = 1; line <= 179; ++line) {
            if (resultLine(line)) {
                EXPECT_EQ(reopened[line - 1], "") << "line " << line;
            }
        }
        auto& tools = p.app.mdi().Toolbar1;
        for (int button : {app::kToolbarSave, app::kToolbarPreview, app::kToolbarPrint})
            EXPECT_FALSE(tools.button(button).enabled) << button;
    }
}

// A value the program computes is computed again from its inputs, as its button computes it, and
// never taken from its line: KA ("計算する"), μ ("tanφ") and δ of the virtual back face (marked
// computed on line 179). Whatever those lines hold, the project opens as the one with the line its
// button gives, and nothing is judged on the line's value.
TEST_F(ProjectOpenTest, ComputedValuesComeFromTheirInputsNeverFromTheirLines) {
    struct Case {
        int kind;
        Edits project;  // lines that make the project
        int line;
        std::vector<const char*> values;
    };
    const std::vector<Case> cases = {
        {0, {}, 19, {"0", "0.9", "-1", "99999", "nan", ""}},
        {2, {}, 19, {"0", "1e39", "0.296"}},
        {0, {}, 13, {"0", "9", "-0", "abc"}},
        {1, {{179, " 1 "}}, 14, {"15", "-1", "99999", "0", ""}},
    };
    for (const Case& c : cases) {
        const Kind& kind = projectKinds()[c.kind];
        SCOPED_TRACE(std::string(kind.name) + ", line " + std::to_string(c.line));
        projecttest::Project p;
        const std::string name = path("wall.rcy");
        const auto saved = reopenEdited(p, kind, name, c.project);
        auto lines = edited(saved, c.project);
        ASSERT_EQ(p.ui.messages().size(), 1u) << p.ui.messages().back().text;
        const auto expected = app::projectFile(p.app).lines;
        if (c.project.empty()) {
            EXPECT_EQ(expected, saved);
        }
        for (const char* value : c.values) {
            SCOPED_TRACE(value);
            lines[c.line - 1] = value;
            writeLines(name, lines);
            reopen(p, name);
            EXPECT_EQ(p.ui.messages().size(), 1u) << "the Close question alone";
            EXPECT_EQ(app::projectFile(p.app).lines, expected);
            EXPECT_TRUE(p.app.stabilityCheckDone());
            EXPECT_EQ(p.app.state.sectionCalcDone, 1);
        }
        // The box holds what its button gives.
        auto& f3 = p.app.form<conditions::Form3>();
        platform::TextBox& box = c.line == 19 ? f3.Text15 : c.line == 13 ? f3.Text9 : f3.Text10;
        const std::string shown = box.text();
        if (c.line == 13) {
            input::click(f3.opt5);
            input::click(f3.opt6);
        } else {
            input::click(c.line == 19 ? f3.cmd6 : f3.cmd7);
        }
        EXPECT_EQ(box.text(), shown);
        EXPECT_EQ(p.ui.messages().size(), 1u) << p.ui.messages().back().text;
    }
}

// The section screen's own checks hold too: the section KA and the stem's inertia height as a
// member run checks them, a row's cover as the cover dialog takes it; with a row's run refused,
// "応力度計算" judges no row. A section KA the program computes again replaces the file's text, and
// no bar of the file is lost to it.
TEST_F(ProjectOpenTest, SectionValuesTheScreensRefuseAreRefusedInTheFile) {
    using Names = std::vector<std::string>;
    struct Case {
        int kind;
        Edits lines;
        const char* reason;  // "" when nothing is refused
        Names judged;        // the rows with verdicts
    };
    const Names all = {"A", "B", "C", "D", "E", "F", "G"};
    const std::vector<Case> cases = {
        {0, {{121, "-1"}}, "", all},
        // A computed section KA is computed again from the stem, whatever the file gives it, even
        // none, before any bar of the file is chosen.
        {0, {{121, "1e39"}}, "", all},
        {1, {{121, "abc"}}, "", all},
        {0, {{121, ""}}, "", all},
        // A typed one the rows need: refused once, not at every bar of the file.
        {0,
         {{119, "True"}, {120, "False"}, {121, ""}},
         "断面計算：主働土圧係数を入力してください。（断面計算）",
         {}},
        {0,
         {{119, "True"}, {120, "False"}, {121, "-1"}},
         "断面計算：0より大きい数値を入力してください。（断面計算：「-1」）",
         {}},
        {0,
         {{119, "True"}, {120, "False"}, {121, "KA"}},
         "断面計算：数値を入力してください。（断面計算：「KA」）",
         {}},
        {1, {{118, "-90"}}, "断面計算：0以上の数値を入力してください。（断面計算：「-90」）", {}},
        {0,
         {{143, "-5"}},
         "断面計算（Ａ 中央部）：0以上350未満の数値を入力してください。（鉄筋のかぶり厚さ：「-5」）",
         {}},
        {0,
         {{149, "abc"}},
         "断面計算（Ｇ 固定部）：数値を入力してください。（鉄筋のかぶり厚さ：「abc」）",
         {}},
    };
    for (const Case& c : cases) {
        const Kind& kind = projectKinds()[c.kind];
        SCOPED_TRACE(std::string(kind.name) + ", line " + std::to_string(c.lines.back().first) + " " +
                     c.lines.back().second);
        projecttest::Project p;
        const auto saved = reopenEdited(p, kind, path("wall.rcy"), c.lines);
        // The Close question, and Open's one message when something is refused.
        const auto msgs = p.ui.messages();
        ASSERT_EQ(msgs.size(), *c.reason ? 2u : 1u) << msgs.back().text;
        if (*c.reason) {
            EXPECT_EQ(msgs.back().text, std::string("次の計算ができませんでした。\n") + c.reason);
        }
        EXPECT_TRUE(p.app.stabilityCheckDone());
        auto& f7 = p.app.form<section::Form7>();
        Names judged;
        for (int i = 0; i < section::kPositionCount; ++i) {
            if (!f7.row(static_cast<section::DesignPosition>(i)).results[3]->caption().empty())
                judged.push_back(std::string(1, static_cast<char>('A' + i)));
        }
        EXPECT_EQ(judged, c.judged);
        EXPECT_EQ(p.app.state.sectionCalcDone, judged == all ? 1 : 0);
        const auto reopened = app::projectFile(p.app).lines;
        if (judged == all) {
            EXPECT_EQ(reopened, saved) << "every line as saved";
        } else {
            // A box keeps the file's text for the engineer to mend; a cover label shows no text the
            // cover dialog refuses.
            for (const auto& [line, value] : c.lines) {
                const bool coverLabel = line >= 143 && line <= 149;
                EXPECT_EQ(reopened[line - 1], coverLabel ? "" : value) << line;
            }
        }
    }
}

// A cover label shows the cover its rows take, written as the cover dialog writes it, or nothing
// where the file's text is refused, which the message names: never a text no cover has.
TEST_F(ProjectOpenTest, CoverLabelsShowCoversNeverTheFilesText) {
    s.residentialWithKey();
    const std::string name = path("wall.rcy");
    saveAs(name);
    const auto good = platform::readTextLines(name);
    struct Case {
        const char* value;  // of row A's cover, line 143
        const char* shown;
        const char* reason;  // "" when nothing is refused
    };
    const Case cases[] = {
        {"-0", "0", ""},
        {" 60.00 ", "60", ""},
        {"nan", "", "数値を入力してください。（鉄筋のかぶり厚さ：「nan」）"},
        {"-inf", "", "数値を入力してください。（鉄筋のかぶり厚さ：「-inf」）"},
        {"1e39", "", "0以上350未満の数値を入力してください。（鉄筋のかぶり厚さ：「1e39」）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        auto lines = good;
        lines[142] = c.value;
        writeLines(name, lines);
        s.ui.clearLog();
        open(name);
        const auto msgs = s.ui.messages();
        ASSERT_EQ(msgs.size(), *c.reason ? 2u : 1u) << msgs.back().text;
        if (*c.reason) {
            EXPECT_EQ(msgs[1].text,
                      std::string("次の計算ができませんでした。\n断面計算（Ａ 中央部）：") + c.reason);
        }
        EXPECT_EQ(app.form<section::Form7>().lbl_r1.caption(), c.shown);
        EXPECT_EQ(app::projectFile(app).lines[142], c.shown);
    }
}

// Captions the program never changes show their own text, whatever their lines hold.
TEST_F(ProjectOpenTest, FixedCaptionsShowTheirOwnText) {
    s.residentialWithKey(true);
    const std::string name = path("wall.rcy");
    saveAs(name);
    const auto good = platform::readTextLines(name);
    auto lines = good;
    for (int line : {73, 74, 110, 111}) lines[line - 1] = "nan";
    writeLines(name, lines);
    s.ui.clearLog();
    open(name);
    EXPECT_EQ(s.ui.messages().size(), 1u) << "the Close question alone";
    EXPECT_EQ(app::projectFile(app).lines, good);
    auto& f4 = app.form<stability::Form4>();
    auto& f21 = app.form<stability::Form21>();
    EXPECT_EQ(f4.Label53.caption() + "|" + f4.Label54.caption() + "|" + f21.lbl2.caption() + "|" +
                  f21.lbl3.caption(),
              " m|1kN/m|作用位置：底盤下端より|m");
}

// What a failed Open leaves is a project like any other: saved and opened again, it shows Open's one
// message, not one for each bar of the file.
TEST_F(ProjectOpenTest, AProjectSavedAfterAFailedOpenOpensWithOneMessage) {
    s.residentialWithKey();
    const std::string name = path("wall.rcy");
    saveAs(name);
    auto lines = platform::readTextLines(name);
    lines[3] = "-1";  // Fc
    writeLines(name, lines);
    const std::string failed =
        "次の計算ができませんでした。\n安定性の検討：0以上の数値を入力してください。（設計条件：「-1」）\n"
        "断面計算：安定性の検討をしてください。";
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "the file with its line refused" : "that project saved");
        s.ui.clearLog();
        open(name);
        const auto msgs = s.ui.messages();
        ASSERT_EQ(msgs.size(), 2u) << msgs.back().text;
        EXPECT_EQ(msgs[1].text, failed);
        EXPECT_FALSE(app.stabilityCheckDone());
        writeLines(name, app::projectFile(app).lines);
    }
}

// A row the file gives no bar or no usable spacing is not computed, and "応力度計算" refuses it as
// it would on the screen: no row is judged, the other rows keep their computed spacings, and the
// section calculation is not done.
TEST_F(ProjectOpenTest, ARowWithoutBarOrSpacingStopsTheStressCalculation) {
    s.residentialWithKey();
    const std::string name = path("wall.rcy");
    saveAs(name);
    const auto good = platform::readTextLines(name);
    struct Case {
        int line;
        const char* value;
        const char* reason;
        bool rowCComputed = false;
    };
    // Row C: its bar (line 124) or its design spacing (line 138); the bar is a D19.
    const Case cases[] = {
        {124, "-1 ", "鉄筋の種類を選択してください。（断面計算）"},
        {138, "0", "設計上の鉄筋の間隔を入力してください。（断面計算：「0」）"},
        {138, "-5", "設計上の鉄筋の間隔を入力してください。（断面計算：「-5」）"},
        {138, "間隔", "数値を入力してください。（断面計算：「間隔」）"},
        {138, "1", "19以上の数値を入力してください。（断面計算：「1」）", true},
        // Stored before the checks, as the command stores it.
        {138, "1e39", "数値を計算できませんでした：設計上の鉄筋の間隔（断面計算：「1e39」）", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + " " + c.value);
        auto lines = good;
        lines[c.line - 1] = c.value;
        writeLines(name, lines);
        s.ui.clearLog();
        open(name);
        ASSERT_EQ(s.ui.messages().size(), 2u);
        EXPECT_EQ(s.ui.messages()[1].text,
                  std::string("次の計算ができませんでした。\n応力度計算：") + c.reason);
        auto& f7 = app.form<section::Form7>();
        for (int p = 0; p < section::kPositionCount; ++p) {
            const auto position = static_cast<section::DesignPosition>(p);
            const auto row = f7.row(position);
            EXPECT_EQ(row.computedSpacing->caption().empty(),
                      position == section::kPositionC && !c.rowCComputed)
                << p;
            for (const platform::Label* result : row.results) EXPECT_EQ(result->caption(), "") << p;
        }
        EXPECT_EQ(app::projectFile(app).lines[c.line - 1], c.value);
        EXPECT_TRUE(app.stabilityCheckDone());
        EXPECT_EQ(app.state.sectionCalcDone, 0);
        EXPECT_FALSE(f7.cmd7.enabled());
        EXPECT_FALSE(f7.chk1.enabled());
    }
}

// The road standard's key dialog is saved after the 179 lines: with them a road project with a key
// opens without asking for the key; a file that stops at line 179 asks, as the key dialog is empty.
TEST_F(ProjectOpenTest, RoadKeyComesFromTheLinesAfterTheFlag) {
    s.roadWithKey();
    const std::string name = path("road.rcy");
    saveAs(name);
    const Snapshot before = snapshot();

    // Another program (or this one before) with a fresh key dialog.
    app.unload<stability::Form26>();
    s.ui.clearLog();
    open(name);
    EXPECT_EQ(s.ui.messages().size(), 1u) << "the Close question alone";
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(app.state.sectionCalcDone, 1);

    auto lines = platform::readTextLines(name);
    lines.resize(179);
    writeLines(name, lines);
    app.unload<stability::Form26>();
    s.ui.clearLog();
    open(name);
    int requests = 0;
    for (const auto& m : s.ui.messages()) requests += m.text == "突起の計算をしてください。";
    EXPECT_EQ(requests, 2);  // the two checks of the recomputation
    EXPECT_EQ(app.geometry.keyHeight, 0);
}

// The passes while the file is read use the file's seismic coefficients, not those of the project
// on the screens before: no beep, no verdict of a project that is not there.
TEST_F(ProjectOpenTest, SeismicCoefficientsOfTheFileFromTheFirstPass) {
    s.roadSeismic();
    const std::string name = path("wall.rcy");
    saveAs(name);
    const Snapshot before = snapshot();
    newProject();
    app.design.horizontalSeismicCoefficient = 0.9f;  // left by an earlier project
    app.design.verticalSeismicCoefficient = 0.5f;
    s.ui.clearLog();
    open(name);
    EXPECT_EQ(s.ui.beeps(), 0);
    EXPECT_EQ(s.ui.messages().size(), 1u) << "the Close question alone";
    EXPECT_EQ(snapshot(), before);
}

// Lines the file holds in a form its control cannot take leave that control as it was created; the
// rest of the file is read.
TEST_F(ProjectOpenTest, LinesThatCannotBeReadLeaveTheirControls) {
    s.roadSeismic();
    const std::string name = path("wall.rcy");
    saveAs(name);
    auto lines = platform::readTextLines(name);
    lines[21] = "Yes";   // Form3.opt3: neither True, False nor a number
    lines[70] = " 7 ";   // Form4.chk1: no check-box state
    lines[122] = "21";   // Form7.Combo2: no such bar
    lines[177] = "";     // Form7.chk1
    lines[178] = " 1 ";  // the δ flag
    lines[2] = "擁壁,\"A\" 工区";
    writeLines(name, lines);
    open(name);
    auto& form3 = app.form<conditions::Form3>();
    EXPECT_TRUE(form3.opt3.value() == false || form3.opt4.value());
    EXPECT_EQ(form3.Text1.text(), "擁壁,\"A\" 工区");
    EXPECT_EQ(app.form<stability::Form4>().chk1.value(), 0);
    EXPECT_EQ(app.design.deltaDerivedFlag, 1);
    EXPECT_EQ(app.form<section::Form7>().chk1.value(), 0);
}

// The screens are brought into the state of the restored choices: the case's controls, KA typed
// or not, the slope and the seismic load method, the front-soil frame of a wall without toe.
TEST_F(ProjectOpenTest, ScreensFollowTheRestoredChoices) {
    s.residentialWithKey();
    const std::string name = path("wall.rcy");
    saveAs(name);
    auto& form3 = app.form<conditions::Form3>();
    EXPECT_TRUE(form3.cmd5.enabled());
    auto lines = platform::readTextLines(name);
    lines[10] = "10";  // Form3.Text7: β
    lines[38] = "0";   // Form4.Text13: no toe
    lines[34] = "0";   // Form4.Text9
    writeLines(name, lines);
    open(name);
    auto& f3 = app.form<conditions::Form3>();
    auto& f4 = app.form<stability::Form4>();
    EXPECT_FALSE(f3.cmd5.enabled());
    EXPECT_FALSE(f3.opt1.enabled());
    EXPECT_FALSE(f3.Label11.visible());
    EXPECT_FALSE(f3.Label12.visible());
    EXPECT_FALSE(f3.Text13.visible());
    EXPECT_FALSE(f3.cmd7.enabled());
    EXPECT_FALSE(f4.Frame2.visible());
    EXPECT_FALSE(f4.opt3.value());
    EXPECT_FALSE(f4.opt4.value());
    EXPECT_EQ(app.geometry.toeLength, 0);
}

// The texts of the verdict rows of the dimensions screen, with whether each is shown.
std::vector<std::string> verdictRows(app::Application& app) {
    auto& f = app.form<stability::Form4>();
    std::vector<std::string> rows;
    for (const platform::Label* l :
         {&f.Label26, &f.Label27, &f.Label28, &f.Label50, &f.Label51, &f.Label52, &f.Label30,
          &f.Label31, &f.Label32, &f.Label33, &f.Label34, &f.Label35, &f.Label36, &f.Label38,
          &f.Label39, &f.Label40, &f.Label49, &f.Label46, &f.Label47, &f.Label48}) {
        rows.push_back(l->name() + (l->visible() ? " shown " : " hidden ") + l->caption());
    }
    return rows;
}

// A line refused elsewhere in the file takes no choice of the file with it: a program that has seen
// no wall yet keeps the front soil's choice of the file's toe, and once the refused value is typed
// again the check gives what the whole file gives, and Save writes the choices shown.
TEST_F(ProjectOpenTest, ChoicesOfTheFileStayWhenAnotherLineIsRefused) {
    s.residentialWithKey();
    const std::string name = path("wall.rcy");
    saveAs(name);
    const auto good = platform::readTextLines(name);
    const auto openFresh = [&](const std::vector<std::string>& lines) {
        writeLines(name, lines);
        auto q = std::make_unique<projecttest::Project>();
        q->ui.answers = {kOk};
        q->ui.files.push_back(name);
        input::menu(q->app.mdi().Men_FOpn);
        return q;
    };
    const auto whole = openFresh(good);
    ASSERT_TRUE(whole->app.stabilityCheckDone());
    const auto wholeRows = verdictRows(whole->app);

    auto lines = good;
    lines[3] = "-1";  // Fc
    const auto q = openFresh(lines);
    ASSERT_FALSE(q->app.stabilityCheckDone());
    auto& f4 = q->app.form<stability::Form4>();
    EXPECT_TRUE(f4.Frame2.visible());
    EXPECT_TRUE(f4.opt3.value());
    EXPECT_EQ(app::projectFile(q->app).lines[66], good[66]);

    auto& f3 = q->app.form<conditions::Form3>();
    projecttest::Project::retype(f3.Text2, good[3]);
    q->ui.clearLog();
    input::click(f3.cmd3);
    input::click(f4.cmd3);
    EXPECT_TRUE(q->ui.messages().empty()) << q->ui.messages().front().text;
    EXPECT_EQ(verdictRows(q->app), wholeRows);
    const auto saved = app::projectFile(q->app).lines;
    for (int line = 65; line <= 70; ++line) EXPECT_EQ(saved[line - 1], good[line - 1]) << line;
}

// The 5 kN/m2 deduction of the back surcharge belongs to a KA typed on the conditions screen, and
// "寸法の入力 >" unticks it under a computed one: a file that ticks it with a computed KA opens as the
// screens hold it, to the verdicts of the project as saved.
TEST_F(ProjectOpenTest, TheSurchargeDeductionFollowsTheKaMode) {
    s.residentialWithKey();
    ASSERT_TRUE(app.form<conditions::Form3>().opt2.value()) << "KA computed";
    const std::string name = path("wall.rcy");
    saveAs(name);
    const Snapshot before = snapshot();
    auto lines = platform::readTextLines(name);
    lines[70] = "True";  // Form4.chk1
    writeLines(name, lines);
    s.ui.clearLog();
    open(name);
    EXPECT_EQ(s.ui.messages().size(), 1u) << "the Close question alone";
    EXPECT_EQ(snapshot(), before);
    auto& f4 = app.form<stability::Form4>();
    EXPECT_EQ(f4.chk1.value(), 0);
    EXPECT_FALSE(f4.chk1.enabled());
}

TEST_F(ProjectOpenTest, SeismicProjectOpensWithItsSeismicControls) {
    s.residentialWithKey(true);
    const std::string name = path("wall.rcy");
    saveAs(name);
    newProject();
    open(name);
    auto& f3 = app.form<conditions::Form3>();
    EXPECT_TRUE(f3.cmd4.enabled());
    EXPECT_TRUE(f3.cmd7.enabled());
    // Inertia plus seismic pressure: KA is computed, never typed.
    EXPECT_FALSE(f3.cmd5.enabled());
    EXPECT_FALSE(f3.opt1.enabled());
    EXPECT_EQ(app.state.sectionCalcDone, 1);
}

}  // namespace
