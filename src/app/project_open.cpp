#include <cstdint>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/mdi_form1.h"
#include "app/project_file.h"
#include "calc/section_engine.h"
#include "conditions/form25.h"
#include "conditions/form3.h"
#include "platform/box_number.h"
#include "platform/calc_error.h"
#include "platform/number_text.h"
#include "platform/text_file.h"
#include "section/form7.h"
#include "stability/form21.h"
#include "stability/form4.h"

namespace app {
namespace {

// A project file is about a kilobyte; anything far larger is something else, read in full for nothing.
constexpr std::uintmax_t kMaxProjectFileBytes = 1 << 20;

// Reads the whole file before anything on the screens changes; "" when it holds a project, else the
// reason it cannot be opened.
std::string readProject(const std::string& path, std::vector<std::string>& lines) {
    try {
        lines = platform::readTextLines(path, kMaxProjectFileBytes);
    } catch (const platform::TextFileError& e) {
        return e.what();
    }
    if (lines.size() < static_cast<std::size_t>(kProjectFileCoreLines)) {
        return "行数が足りません（" + std::to_string(kProjectFileCoreLines) + "行未満）。";
    }
    return {};
}

struct Position {
    section::DesignPosition position;
    void (section::Form7::*memberRun)();
    void (section::Form7::*stressCheck)();
};

constexpr Position kPositions[] = {
    {section::kPositionA, &section::Form7::cmd_r1, &section::Form7::Ouryoku_1},
    {section::kPositionB, &section::Form7::cmd_r2, &section::Form7::Ouryoku_2},
    {section::kPositionC, &section::Form7::cmd_r3, &section::Form7::Ouryoku_3},
    {section::kPositionD, &section::Form7::cmd_r4, &section::Form7::Ouryoku_4},
    {section::kPositionE, &section::Form7::cmd_r5, &section::Form7::Ouryoku_5},
    {section::kPositionF, &section::Form7::cmd_r6, &section::Form7::Ouryoku_6},
    {section::kPositionG, &section::Form7::cmd_r7, &section::Form7::Ouryoku_7},
};

// The steps of Open after the file has been read: the screens cleared, the lines put back with the
// calculations the screens depend on in between, every result recomputed, the design-conditions
// screen shown. Each step that fails ends there, and the next one runs.
class Restore {
public:
    Restore(Application& app, const std::vector<std::string>& lines) : app_(app), read_(app, lines) {}

    void run(const std::string& path) {
        attempt([&] { app_.unload<conditions::Form3>(); });
        attempt([&] { app_.unload<stability::Form4>(); });
        attempt([&] { app_.unload<section::Form7>(); });
        app_.geometry.keyHeight = 0;

        read_.conditions();
        read_.dimensions();
        read_.residentialKey();
        // The road standard's key is read where the residential one is, before the first pass uses it.
        read_.roadKey();
        read_.seismic();
        // The file's seismic coefficients, not the previous project's, for the passes while reading.
        attempt([&] { form25().Jisin(); });
        attempt([&] { form3().HENSUU(); });
        attempt([&] { form4().DANMEM_1(); });
        read_.checkMethods();
        attempt([&] {
            app_.geometry.surchargeInertiaHeight = platform::readSingle(app_.form<stability::Form21>().txt1);
        });
        read_.covers();
        read_.sectionInputs();
        attempt([&] { form7().TEKKIN(); });
        if (form7().opt2.value()) attempt([&] { form7().Doatu(); });
        read_.sectionRows();

        attempt([&] { form4().DANMEM_1(); });
        attempt([&] { form4().GamenHyouji(); });
        memberRuns();
        attempt([&] { form25().Jisin(); });
        attempt([&] { form3().jDERUTA(); });
        attempt([&] { form3().KEISAN(); });
        attempt([&] { form3().jDERUTA(); });
        attempt([&] { form3().HENSUU(); });
        attempt([&] { form4().GamenHyouji(); });
        attempt([&] { form4().hide(); });
        attempt([&] {
            app_.section.sectionSurchargeInertiaHeight = platform::readSingle(form7().txt_1);
        });
        if (form7().opt2.value()) attempt([&] { form7().Doatu(); });
        attempt([&] { form7().TEKKIN(); });
        memberRuns();
        const bool complete = stressChecks();
        attempt([&] { form7().hide(); });

        showConditions(path);
        app_.design.deltaDerivedFlag = read_.deltaDerivedFlag();
        app_.state.sectionCalcDone = complete ? 1 : 0;
        enableCommands();
        showStabilityResults();
        if (complete) {
            form7().cmd7.setEnabled(true);
            form7().chk1.setEnabled(true);
        }
    }

private:
    template <class Step>
    static void attempt(Step&& step) {
        attemptStep(std::forward<Step>(step));
    }
    // Looked up at every use: a reaction may have unloaded and recreated a form.
    conditions::Form3& form3() { return app_.form<conditions::Form3>(); }
    conditions::Form25& form25() { return app_.form<conditions::Form25>(); }
    stability::Form4& form4() { return app_.form<stability::Form4>(); }
    section::Form7& form7() { return app_.form<section::Form7>(); }

    // A row is computed only from a bar and a design spacing the file gave it.
    bool runnable(section::DesignPosition p) {
        if (!section::positionExists(p, app_.geometry)) return false;
        const section::Form7::Row row = form7().row(p);
        if (row.bar->listIndex() < 0) return false;
        try {
            return platform::readNumber(row.designSpacing->text()) > 0;
        } catch (const platform::CalcError&) {
            return false;
        }
    }

    void memberRuns() {
        for (const Position& p : kPositions) {
            if (runnable(p.position)) attempt([&] { (form7().*p.memberRun)(); });
        }
    }

    // The stresses of every row that can be computed; the others show no result. True when every
    // position of the wall has its results.
    bool stressChecks() {
        bool complete = true;
        for (const Position& p : kPositions) {
            if (!section::positionExists(p.position, app_.geometry)) continue;
            if (!runnable(p.position)) {
                const section::Form7::Row row = form7().row(p.position);
                row.computedSpacing->setCaption("");
                for (platform::Label* result : row.results) result->setCaption("");
                complete = false;
                continue;
            }
            bool done = false;
            attempt([&] {
                (form7().*p.stressCheck)();
                done = true;
            });
            complete = complete && done && !form7().row(p.position).computedSpacing->caption().empty();
        }
        return complete;
    }

    void showConditions(const std::string& path) {
        auto& f = form3();
        f.setTop(0);
        f.setLeft(0);
        f.setCaption(path);
        attempt([&] { form3().show(); });
        attempt([&] { form3().Text1.setFocus(); });
        if (f.opt1.value()) f.Text15.setBorderStyle(platform::BorderStyle::fixedSingle);
        if (f.opt3.value()) {
            f.Label11.setVisible(false);
            f.Label12.setVisible(false);
            f.Text13.setVisible(false);
            f.cmd7.setEnabled(false);
        }
        if (f.opt4.value()) {
            f.cmd4.setEnabled(true);
            f.cmd7.setEnabled(true);
        }
        const auto& seismic = form25();
        if (seismic.opt_K1.value() || seismic.opt_D1.value()) {
            f.cmd5.setEnabled(false);
            f.opt1.setEnabled(false);
        }
        if (app_.design.backSlopeAngle != 0) {
            f.cmd5.setEnabled(false);
            f.opt1.setEnabled(false);
        }
    }

    void enableCommands() {
        MDIForm1& mdi = app_.mdi();
        for (platform::MenuItem* item : {&mdi.Men_FSav, &mdi.Men_FOvw, &mdi.Men_FImg, &mdi.Men_FPrn})
            item->setEnabled(true);
        for (int button : {kToolbarSave, kToolbarPreview, kToolbarPrint}) mdi.Toolbar1.setButtonEnabled(button, true);
    }

    void showStabilityResults() {
        auto& f = form4();
        for (platform::Label* label : {&f.Label26, &f.Label27, &f.Label28, &f.Label30, &f.Label31, &f.Label32,
                                       &f.Label33, &f.Label34, &f.Label35, &f.Label36, &f.Label38, &f.Label39,
                                       &f.Label40}) {
            label->setVisible(true);
        }
        if (f.opt6.value()) {
            for (platform::Label* label : {&f.Label46, &f.Label47, &f.Label48, &f.Label49}) label->setVisible(true);
        }
        if (app_.geometry.toeLength == 0) {
            f.Frame2.setVisible(false);
            f.opt3.setValue(false);
            f.opt4.setValue(false);
        }
    }

    Application& app_;
    ProjectReader read_;
};

}  // namespace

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

    std::vector<std::string> lines;
    const std::string reason = readProject(path, lines);
    if (!reason.empty()) {
        // The project on the screens stays, with the file it came from.
        app_.state.currentFileName = previous;
        app_.ui().messageBox("プロジェクトファイルを開けません。\n" + path + "\n" + reason,
                             platform::msg::kOkOnly | platform::msg::kDefaultButton2,
                             std::string("エラーメッセージ"));
        return;
    }
    Restore(app_, lines).run(path);
}

}  // namespace app
