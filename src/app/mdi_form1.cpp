#include "app/mdi_form1.h"

#include "app/application.h"
#include "app/form10.h"
#include "app/form13.h"
#include "app/form15.h"
#include "app/form9.h"
#include "app/page_windows.h"
#include "app/project_file.h"
#include "app/report_pages.h"
#include "conditions/form25.h"
#include "conditions/form3.h"
#include "section/form7.h"
#include "stability/form14.h"
#include "stability/form19.h"
#include "stability/form21.h"
#include "stability/form4.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/text_file.h"
#include "platform/utf8.h"
#include "report/print_job.h"

namespace app {
namespace {

constexpr const char* kConfirmTitle = "確認";

namespace fs = std::filesystem;

// The first character of a text that Shift-JIS cannot hold.
std::string unsavableCharacter(const std::string& text) {
    for (char32_t c : platform::utf8::decode(text)) {
        const std::string ch = platform::utf8::encode(c);
        try {
            platform::toCp932(ch);
        } catch (const platform::TextFileError&) {
            return ch;
        }
    }
    return text;
}

// The first line that Shift-JIS cannot hold, named by its control; "" when every line can be saved.
std::string unsavableLine(const ProjectFile& file) {
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        try {
            platform::toCp932(file.lines[i]);
        } catch (const platform::TextFileError&) {
            return file.sources[i] + " の文字「" + unsavableCharacter(file.lines[i]) +
                   "」は Shift-JIS で保存できません。";
        }
    }
    return {};
}

// A name chosen without an extension gets the project files' one, so the open dialog lists it.
std::string withProjectExtension(const std::string& name) {
    return fs::path(name).filename().has_extension() ? name : name + ".rcy";
}

}  // namespace

void MDIForm1::saveFailed(const std::string& path, const std::string& reason) {
    platform::showError(app_.ui(), "保存できませんでした。\n" + path + "\n" + reason);
}

bool MDIForm1::writeProject(const std::string& path) {
    const ProjectFile file = projectFile(app_);
    std::string reason = unsavableLine(file);
    if (reason.empty()) {
        try {
            platform::writeTextLines(path, file.lines);
            return true;
        } catch (const platform::TextFileError& e) {
            reason = e.what();
        }
    }
    saveFailed(path, reason);
    return false;
}

std::string MDIForm1::dialogFolder(bool forSaving) {
    if (!lastFolder_.empty()) return lastFolder_;
    const std::string folder = projectFolder();
    if (forSaving && !folder.empty()) {
        // Made on the first save; where it cannot be, the dialog opens in the home folder.
        std::error_code ec;
        fs::create_directory(folder, ec);
    }
    return folder;
}

void MDIForm1::folderUsed(const std::string& chosen) {
    const fs::path folder = fs::path(chosen).parent_path();
    if (!folder.empty()) lastFolder_ = folder.string();
}

void MDIForm1::Men_FOvw_Click() { FileUpdate(); }

void MDIForm1::FileUpdate() {
    // Reachable from the toolbar when the project has no file yet: Save As.
    if (app_.state.currentFileName.empty()) {
        Men_FSav_Click();
        return;
    }
    const int answer = app_.ui().messageBox("上書き保存してもよろしいですか？",
                                            platform::msg::kOkCancel | platform::msg::kDefaultButton2,
                                            std::string(kConfirmTitle));
    if (answer == platform::kCancel) return;
    writeProject(app_.state.currentFileName);
}

void MDIForm1::Men_FSav_Click() {
    const platform::FileDialogRequest request{"クレタムの保存", dialogFolder(true), kProjectFilter, ""};
    const std::optional<std::string> chosen = app_.ui().saveFileDialog(request);
    // Cancelled: the project keeps its file name, its caption and its Save command.
    if (!chosen || chosen->empty()) return;
    folderUsed(*chosen);
    const std::string name = withProjectExtension(*chosen);
    // What cannot be saved to is refused before anything is asked or opened.
    platform::SaveTarget target;
    try {
        target = platform::saveTarget(name);
    } catch (const platform::TextFileError& e) {
        saveFailed(name, e.what());
        return;
    }
    if (target.exists) {
        const int answer = app_.ui().messageBox(
            "同名ファイルがあります。上書き保存しますか？",
            platform::msg::kYesNo | platform::msg::kCritical | platform::msg::kDefaultButton2,
            std::string("上書き保存の確認"));
        if (answer == platform::kNo) {
            // Not written, yet the chosen file becomes the one Save writes to after its own question.
            app_.state.currentFileName = name;
            return;
        }
    }
    if (!writeProject(name)) return;
    app_.state.currentFileName = name;
    if (auto* form3 = app_.loaded<conditions::Form3>()) form3->setCaption(name);
}

MDIForm1::MDIForm1(Application& app) : platform::Form(app, "MDIForm1", 11400, 8400), app_(app) {
    setCaption(platform::kApplicationTitle);
    setMdiChild(false);
    Toolbar1.addButton({"toolbarNew", "新規作成", "[ファイル]-[新規作成]", 1});
    Toolbar1.addButton({"toolbarOpen", "開く", "[ファイル]-[開く]", 2});
    Toolbar1.addButton({"toolbarSave", "上書き保存", "[ファイル]-[上書き保存]", 3});
    Toolbar1.addButton({"", "", "", 0, true});
    Toolbar1.addButton({"toolbarPreview", "印刷ｲﾒｰｼﾞ", "[ファイル]-[印刷ｲﾒｰｼﾞ]", 4});
    Toolbar1.addButton({"toolbarPrint", "印刷", "[ファイル]-[印刷]", 5});
}

void MDIForm1::Men_FNew_Click() { FileNew(); }

void MDIForm1::MDIForm_Load() {
    app_.state.currentScreen = kNoScreen;
    show();
    followResults();
}

void MDIForm1::MDIForm_QueryUnload(int& cancel, int /*unloadMode*/) {
    // No title of its own: the box shows the application's title.
    const int answer = app_.ui().messageBox("終了してもよろしいですか?", platform::msg::kYesNo, std::nullopt);
    if (answer == platform::kNo) {
        cancel = 1;
        return;
    }
    app_.ui().quit();
}

void MDIForm1::Men_F_Click() { followResults(); }

void MDIForm1::followResults() {
    const bool checked = app_.stabilityCheckDone();
    const bool sectionDone = app_.state.sectionCalcDone != 0;
    const bool save = sectionDone && !app_.state.currentFileName.empty();
    Men_FImg.setEnabled(checked);
    Men_FPrn.setEnabled(checked);
    Men_FSav.setEnabled(sectionDone);
    Men_FOvw.setEnabled(save);
    Toolbar1.setButtonEnabled(kToolbarSave, save);
    Toolbar1.setButtonEnabled(kToolbarPreview, checked);
    Toolbar1.setButtonEnabled(kToolbarPrint, checked);
}

void MDIForm1::dropProject() {
    app_.design.deltaDerivedFlag.reset();
    stability::withdrawCheck(app_.stability);
    app_.state.sectionCalcDone = 0;
    app_.unload<conditions::Form3>();
    app_.unload<stability::Form4>();
    app_.unload<section::Form7>();
    app_.unload<stability::Form14>();
    app_.unload<stability::Form19>();
    app_.unload<stability::Form21>();
}

bool MDIForm1::projectOnScreens() const {
    return app_.isLoaded<conditions::Form3>() || app_.isLoaded<stability::Form4>() ||
           app_.isLoaded<section::Form7>();
}

bool MDIForm1::closeConfirmed() {
    const int answer = app_.ui().messageBox(
        "閉じてもよろしいですか？",
        platform::msg::kOkCancel | platform::msg::kQuestion | platform::msg::kDefaultButton2,
        std::string(kConfirmTitle));
    return answer != platform::kCancel;
}

void MDIForm1::FileNew() {
    // The project on the screens goes only when the engineer agrees.
    if (projectOnScreens() && !closeConfirmed()) return;
    dropProject();
    auto& form3 = app_.form<conditions::Form3>();
    form3.cmd4.setEnabled(false);
    app_.unload<conditions::Form25>();
    form3.setTop(0);
    form3.setLeft(0);
    form3.show();
    form3.Text1.setFocus();
    form3.Text1.selectAll();
    // A new project starts in the normal case: the seismic-only controls go.
    form3.Label11.setVisible(false);
    form3.Label12.setVisible(false);
    form3.Text13.setVisible(false);
    form3.cmd7.setEnabled(false);
    app_.form<stability::Form4>().Hihyouji_2();
    app_.state.currentFileName.clear();
}

void MDIForm1::Men_FCls_Click() {
    if (!closeConfirmed()) return;
    app_.state.currentScreen = kNoScreen;
    dropProject();
    app_.unload<conditions::Form25>();
    // Not through the dimensions screen's Hihyouji_2, which would create that screen again: a closed
    // project leaves no screen behind and the current screen at none.
    followResults();
    app_.state.currentFileName.clear();
}

void MDIForm1::Men_FEnd_Click() {
    const int answer = app_.ui().messageBox("終了してもよろしいですか？",
                                            platform::msg::kYesNo | platform::msg::kDefaultButton2,
                                            std::string(kConfirmTitle));
    if (answer != platform::kNo) app_.ui().quit();
}

void MDIForm1::Men_S_Click() {
    app_.placeUnderReference = app_.place();
    Men_F.setEnabled(false);
    Men_S.setEnabled(false);
    Toolbar1.setVisible(false);
    // Reading the standard must not create the design-conditions screen when no project is open.
    const auto* form3 = app_.loaded<conditions::Form3>();
    platform::Form& window = form3 && form3->designStandard() == conditions::DesignStandard::roadEarthwork
                                 ? static_cast<platform::Form&>(app_.form<Form9>())
                                 : static_cast<platform::Form&>(app_.form<Form10>());
    window.setTop(0);
    window.setLeft(0);
    window.show();
}

void MDIForm1::Men_FImg_Click() { FileImage(); }

void MDIForm1::Men_FOpn_Click() { FileOpen(); }

void MDIForm1::FileOpen() {
    if (projectOnScreens() && !closeConfirmed()) return;
    const std::string previous = app_.state.currentFileName;
    app_.state.currentFileName.clear();
    // The dialog lets the engineer pick only a file that exists.
    const platform::FileDialogRequest request{"クレタムを開く", dialogFolder(false), kProjectFilter, ""};
    if (auto chosen = app_.ui().openFileDialog(request)) app_.state.currentFileName = *chosen;
    const std::string path = app_.state.currentFileName;
    if (path.empty()) return;
    folderUsed(path);
    openProject(app_, path, previous);
}

void MDIForm1::FileImage() { openPreview(app_); }

void MDIForm1::Men_FVer_Click() { app_.form<Form13>().showModal(); }

void MDIForm1::Men_FPrn_Click() { app_.form<Form15>().showModal(); }

namespace {

// The pages of a print job as the screens make them, within the printer's printable area.
class PrinterPages final : public report::PageMaker {
public:
    explicit PrinterPages(Application& app) : app_(app) {}
    void recompute(report::Recompute what) override { app::recompute(app_, what); }
    void fill(report::ReportPage page, platform::ReportTarget& target) override {
        const platform::PageMetrics m = app_.printer().pageMetrics();
        fillPage(app_, page, target, m.printableWidth, m.printableHeight);
    }

private:
    Application& app_;
};

}  // namespace

void MDIForm1::FilePrint() {
    PrinterPages pages(app_);
    const std::string failure =
        report::printReport(app_.printer(), pages, app_.geometry, app_.state, app_.form<Form15>().choices());
    if (failure.empty()) return;
    platform::showError(app_.ui(), failure);
}

void MDIForm1::Toolbar1_ButtonClick(int index) {
    switch (index) {
        case kToolbarNew: FileNew(); break;
        case kToolbarOpen: FileOpen(); break;
        case kToolbarSave: FileUpdate(); break;
        case kToolbarPreview: FileImage(); break;
        case kToolbarPrint: app_.form<Form15>().showModal(); break;
        default: break;
    }
}

}  // namespace app
