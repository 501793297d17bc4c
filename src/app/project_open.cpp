#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/project_file.h"
#include "calc/section_engine.h"
#include "conditions/form25.h"
#include "conditions/form3.h"
#include "platform/box_number.h"
#include "platform/calc_error.h"
#include "platform/checked.h"
#include "platform/input_check.h"
#include "platform/number_text.h"
#include "platform/text_file.h"
#include "section/form22.h"
#include "section/form7.h"
#include "stability/check_method.h"
#include "stability/form19.h"
#include "stability/form21.h"
#include "stability/form26.h"
#include "stability/form4.h"
#include "stability/key_dialog.h"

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

// A step of the last pass as a failure names it: the step, and the row it runs for where it runs
// for one (the row's caption as it stood when the step began). The name is put together only for a
// step that fails.
class StepName {
public:
    StepName(const char* step) : step_(step) {}
    StepName(const char* step, std::string row) : step_(step), row_(std::move(row)) {}
    std::string text() const { return row_ ? std::string(step_) + "（" + *row_ + "）" : std::string(step_); }

private:
    const char* step_;
    std::optional<std::string> row_;
};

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
// screen shown. Each step that fails ends there, and the next one runs. What the screens show at the
// end was computed by this Open: the results the file holds are read and dropped, and a result whose
// step failed stays empty. The steps of the last pass that failed are named in one message.
class Restore {
public:
    Restore(Application& app, const std::vector<std::string>& lines)
        : app_(app), read_(app, lines), fileBars_(fileBars(read_)) {}

    void run(const std::string& path) {
        clearScreens();
        readWall();
        readSection();
        dropFileResults();
        recompute();
        showConditions(path);
        app_.design.deltaDerivedFlag = deltaDerived_ ? 1 : 0;
        followResults();
        reportFailures();
    }

private:
    using Bars = std::array<std::optional<int>, section::kPositionCount>;

    // The bar the file chooses at each position, read from its line once: the lines never change.
    static Bars fileBars(const ProjectReader& read) {
        Bars bars;
        for (int p = 0; p < section::kPositionCount; ++p) bars[p] = read.bar(p);
        return bars;
    }

    void clearScreens() {
        attempt([&] { app_.unload<conditions::Form3>(); });
        attempt([&] { app_.unload<stability::Form4>(); });
        attempt([&] { app_.unload<section::Form7>(); });
        app_.geometry.keyHeight = 0;
        section::recordPositions(app_.geometry);
    }

    // The conditions, the wall, its key and the seismic coefficients, with the first stability pass.
    void readWall() {
        read_.conditions();
        read_.dimensions();
        attempt([&] { form4().deductionFollowsKa(form3().opt1.value(), form3().opt2.value()); });
        storeToe();
        read_.residentialKey();
        // The road standard's key is read where the residential one is, before the first pass uses it.
        read_.roadKey();
        read_.seismic();
        // The file's seismic coefficients, not the previous project's, for the passes while reading.
        attempt([&] { form25().Jisin(); });
        derivedValues();
        attempt([&] { form3().HENSUU(); });
        // As "突起の計算" runs it: the check methods are not read yet.
        if (firstPassRuns()) {
            attempt([&] { form4().DANMEM_1(); });
        } else {
            stability::withdrawCheck(app_.stability);
        }
    }

    // The check methods, the covers and the section screen's lines, with the section set up.
    void readSection() {
        read_.checkMethods();
        attempt([&] {
            app_.geometry.surchargeInertiaHeight =
                platform::readSingle(app_.form<stability::Form21>().txt1, stability::kInertiaHeight);
        });
        read_.covers();
        read_.sectionInputs();
        // A section KA the program computes is a result: the file's is dropped, and the set-up that
        // finds the stem's back face for its computation never reads it.
        if (form7().opt2.value()) attempt([&] { form7().Text7.clearText(); });
        if (app_.stabilityCheckDone()) {
            attempt([&] { form7().TEKKIN(); });
            if (form7().opt2.value()) attempt([&] { form7().Doatu(); });
        }
        // A bar is chosen, and its row run, only where the section screen would run it: a run it
        // refuses would show its message for each bar. The others are chosen once the last pass
        // has set the section up, or named by it.
        read_.bars([&](int p) { return runAccepted(static_cast<section::DesignPosition>(p)); });
        read_.sectionRows();
    }

    // Every result again from what was read, screen by screen.
    void recompute() {
        bool refused = true;
        attempt([&] { refused = stabilityRefusal().has_value(); });
        if (!refused) {
            attempt([&] { form4().DANMEM_1(); });
            attempt([&] { form4().GamenHyouji(); });
        }
        if (app_.stabilityCheckDone()) memberRuns(false);
        designConditions();
        stabilityCheck();
        attempt([&] { form4().hide(); });
        sectionCalculation();
        coverLabels();
        attempt([&] { form7().hide(); });
    }

    template <class Step>
    static void attempt(Step&& step) {
        attemptStep(std::forward<Step>(step));
    }
    // Runs a step of the last pass; a calculation that fails is named with the step. True when the
    // step ran to its end.
    template <class Step>
    bool compute(const StepName& step, Step&& run) {
        try {
            run();
            return true;
        } catch (const platform::CalcError& e) {
            failed(step.text(), calculationFailure(e));
        } catch (const std::exception&) {
            failed(step.text(), platform::calculationFailureMessage({}));
        }
        return false;
    }
    // The first line of the calculation message the screens show, and the box whose text could not
    // be read.
    static std::string calculationFailure(const platform::CalcError& e) {
        const std::string message = platform::calculationFailureMessage(e.quantity());
        return withPlace(message.substr(0, message.find('\n')), e.source().form, e.source().text);
    }
    // The reason a step of reading refuses: none when it reads.
    template <class Step>
    static std::optional<std::string> unreadable(Step&& read) {
        try {
            read();
        } catch (const platform::CalcError& e) {
            return calculationFailure(e);
        }
        return std::nullopt;
    }
    // A step that could not be computed, named once.
    void failed(const std::string& step, const std::string& reason) {
        const std::string failure = step + "：" + reason;
        if (std::find(failures_.begin(), failures_.end(), failure) == failures_.end())
            failures_.push_back(failure);
    }

    // Looked up at every use: a reaction may have unloaded and recreated a form.
    conditions::Form3& form3() { return app_.form<conditions::Form3>(); }
    conditions::Form25& form25() { return app_.form<conditions::Form25>(); }
    stability::Form4& form4() { return app_.form<stability::Form4>(); }
    section::Form7& form7() { return app_.form<section::Form7>(); }

    // The verdicts of the stability check: emptied and hidden.
    void emptyVerdictRows() {
        auto& f = form4();
        f.Hihyouji_3();
        for (platform::Label* label : {&f.Label26, &f.Label27, &f.Label28, &f.Label30, &f.Label31, &f.Label32,
                                       &f.Label33, &f.Label34, &f.Label35, &f.Label36, &f.Label38, &f.Label39,
                                       &f.Label40, &f.Label46, &f.Label47, &f.Label48}) {
            label->clearCaption();
        }
    }

    void emptyRow(section::DesignPosition p) {
        const section::Form7::Row& row = form7().row(p);
        row.computedSpacing->clearCaption();
        for (platform::Label* result : row.results) result->clearCaption();
    }

    // No row judged.
    void emptyResults() {
        for (const Position& p : kPositions) {
            for (platform::Label* result : form7().row(p.position).results) result->clearCaption();
        }
    }

    // The results the file holds are never shown: each is computed again or stays empty.
    void dropFileResults() {
        emptyVerdictRows();
        for (const Position& p : kPositions) emptyRow(p.position);
    }

    // A message with where its input is: the screen, and the text the file gave a box.
    static std::string withPlace(const std::string& message, const std::string& form,
                                 const std::string& text) {
        static const std::pair<const char*, const char*> kScreens[] = {
            {"Form3", "設計条件"},
            {"Form25", "水平震度"},
            {"Form4", "寸法"},
            {"Form14", "安全性の検討方法（常時）"},
            {"Form21", "安全性の検討方法（地震時）"},
            {"Form19", "突起の計算"},
            {"Form26", "突起の計算"},
            {"Form22", "鉄筋のかぶり厚さ"},
            {"Form7", "断面計算"},
        };
        std::string where;
        for (const auto& [name, screen] : kScreens) {
            if (form == name) where = screen;
        }
        if (!where.empty() && !text.empty()) where += "：「" + text + "」";
        return where.empty() ? message : message + "（" + where + "）";
    }
    // A refusal in the engineer's words: the screen's message, and where the input is with the text
    // the file gave a box.
    static std::string reason(const platform::Refusal& r) {
        if (!r.focus || r.focus->kind() == platform::ControlKind::commandButton) return r.message;
        const auto* box = dynamic_cast<const platform::TextBox*>(r.focus);
        return withPlace(r.message, r.focus->form().name(), box ? box->text() : std::string());
    }
    static std::optional<std::string> reason(const std::optional<platform::Refusal>& r) {
        if (!r) return std::nullopt;
        return reason(*r);
    }

    bool seismic() { return form3().calculationCase() == conditions::CalculationCase::seismic; }

    // The design conditions as "寸法の入力 >" takes them: read (a number no field holds stops it
    // there), then checked; in the seismic case the seismic coefficients as the OK of their dialog
    // checks and reads them.
    std::optional<std::string> conditionsRefusal() {
        if (auto r = unreadable([&] { form3().HENSUU(); })) return r;
        if (auto r = reason(form3().handOverRefusal())) return r;
        if (!seismic()) return std::nullopt;
        if (auto r = reason(form25().okRefusal())) return r;
        return unreadable([&] { form25().Jisin(); });
    }

    // The checks a stability check of the wall passes through: the conditions handed over, then
    // "安定性の検討" after its stores, with the front soil's choice as the hand-over leaves it, the
    // seismic criteria as their dialog's OK checks them, and the key as its dialog computes it.
    std::optional<std::string> stabilityRefusal() {
        if (auto r = conditionsRefusal()) return r;
        form4().storeCheckedDimensions();
        frontSoilRule();
        if (auto r = reason(form4().stabilityCheckRefusal())) return r;
        if (seismic()) {
            if (auto r = reason(app_.form<stability::Form21>().okRefusal())) return r;
        }
        return keyRefusal();
    }

    // The key of the chosen standard as "計算" of its dialog checks it, under the base of the
    // file's wall. Without a height there is nothing to check: the stability check asks for the key.
    std::optional<std::string> keyRefusal() {
        if (!form4().opt6.value()) return std::nullopt;
        std::optional<platform::Refusal> refusal;
        const float B = form4().baseWidthOfBoxes();
        stability::withKeyDialog(form3().designStandard(), [&]<class F>(std::type_identity<F>) {
            auto& dialog = app_.form<F>();
            if (!dialog.txt1.text().empty())
                refusal = stability::keyDialogRefusal(stability::keyBoxesOf(dialog), B);
        });
        return reason(refusal);
    }

    // The first pass runs the stability calculation as "突起の計算" does, on conditions that are
    // handed over; nothing of its checks may end Open.
    bool firstPassRuns() {
        bool runs = false;
        attempt([&] { runs = !conditionsRefusal() && !form4().keyCalculationRefusal() && !keyRefusal(); });
        return runs;
    }

    // The wall's toe as the file gives it, on its own: its front soil's choice stays whatever else of
    // the wall or of the conditions is refused. A toe beyond any field is a toe all the same.
    void storeToe() {
        const platform::TextBox& toe = form4().Text13;
        try {
            app_.geometry.toeLength = platform::readSingle(toe);
        } catch (const platform::CalcError&) {
            app_.geometry.toeLength = platform::typedValue(toe);
        }
        section::recordPositions(app_.geometry);
    }

    // A value the program computes is computed again from the file's inputs, as its button computes
    // it, once that button's checks pass; the file says only whether it was computed. One that
    // cannot be computed leaves its box empty, for the checks to ask for, and is named with what
    // stops it; where the conditions cannot be read at all, the stability check names that alone.
    // δ counts as computed only where this Open computed it, which only the seismic case offers.
    void derivedValues() {
        auto& f = form3();
        const bool deltaComputed = read_.deltaDerivedFlag() == 1 && seismic();
        const std::pair<bool, platform::TextBox*> computed[] = {
            {deltaComputed, &f.Text10}, {f.opt2.value(), &f.Text15}, {f.opt6.value(), &f.Text9}};
        for (const auto& [chosen, box] : computed) {
            if (chosen) attempt([&text = *box] { text.clearText(); });
        }
        const bool readable = !unreadable([&] { f.HENSUU(); });
        std::optional<std::string> coefficients;
        if (seismic()) {
            coefficients = reason(form25().okRefusal());
            if (!coefficients) coefficients = unreadable([&] { form25().Jisin(); });
        }
        const auto derive = [&](const char* step, std::optional<std::string> refusal, auto&& write) {
            if (!refusal) refusal = coefficients;
            if (refusal) failed(step, *refusal);
            return !refusal && compute(step, write);
        };
        deltaDerived_ = deltaComputed && readable &&
                        derive("壁面摩擦角の計算", reason(f.deltaRefusal()), [&] { f.writeDerivedDelta(); });
        if (f.opt2.value() && readable)
            derive("主働土圧係数の計算", reason(f.kaRefusal()), [&] { f.writeComputedKA(); });
        if (f.opt6.value()) {
            const auto refusal = reason(f.tanPhiRefusal());
            if (refusal) failed("底面の摩擦係数の計算", *refusal);
            if (!refusal) compute("底面の摩擦係数の計算", [&] { f.writeTanPhiMu(); });
        }
    }

    // A wall without toe has no front soil to load: the frame and its choice go.
    void frontSoilRule() {
        auto& f4 = form4();
        if (app_.geometry.toeLength != 0) return;
        f4.Frame2.setVisible(false);
        f4.opt3.setValue(false);
        f4.opt4.setValue(false);
    }

    // The design conditions as the screen holds them after the derivations: HENSUU reads the screen
    // in any case, as its command does before its checks, which name what it cannot read.
    void designConditions() {
        attempt([&] { form3().HENSUU(); });
    }

    // The last check of the stability: its rows show what it gives, or nothing when a check refuses
    // the wall or the calculation fails.
    void stabilityCheck() {
        emptyVerdictRows();
        std::optional<std::string> refusal;
        bool computed = compute("安定性の検討", [&] { refusal = stabilityRefusal(); });
        if (refusal) failed("安定性の検討", *refusal);
        computed = computed && !refusal && compute("安定性の検討", [&] { form4().GamenHyouji(); });
        if (!computed) {
            emptyVerdictRows();
            stability::withdrawCheck(app_.stability);
        }
    }

    // A row is computed only from a bar and a design spacing the file gave it.
    bool runnable(section::DesignPosition p) {
        if (!app_.geometry.hasPosition[p]) return false;
        const section::Form7::Row& row = form7().row(p);
        if (row.bar->listIndex() < 0) return false;
        try {
            return platform::readNumber(row.designSpacing->text()) > 0;
        } catch (const platform::CalcError&) {
            return false;
        }
    }

    StepName rowStep(const char* step, section::DesignPosition p) {
        return {step, form7().row(p).caption->caption()};
    }

    // The cover a row's member run reads, held to what the cover dialog takes for its member.
    std::optional<std::string> coverRefusal(section::DesignPosition p) {
        const std::string& text = form7().coverLabel(p).caption();
        return coverRefusal(p, text, platform::readWholeTypedNumber(text));
    }
    // The same, for the label's text as read already.
    std::optional<std::string> coverRefusal(section::DesignPosition p, const std::string& text,
                                            std::optional<double> cover) {
        platform::Range range;
        if (auto r = unreadable([&] { range = app_.form<section::Form22>().coverRange(p); })) return r;
        if (cover && range.holds(*cover)) return std::nullopt;
        return std::string(cover ? range.message() : platform::kNotANumber) + "（鉄筋のかぶり厚さ：「" +
               text + "」）";
    }

    // A cover label shows a cover the rows can take, as the cover dialog writes it, or nothing where
    // the file's text is refused (the last pass named it): never a text no cover has. The members'
    // thicknesses bound it only on a checked wall.
    void coverLabels() {
        for (const Position& p : kPositions) {
            platform::Label& label = form7().coverLabel(p.position);
            const std::string& text = label.caption();
            std::optional<double> cover = platform::readWholeTypedNumber(text);
            if (cover &&
                (app_.stabilityCheckDone() ? coverRefusal(p.position, text, cover).has_value() : *cover < 0))
                cover.reset();
            std::string caption;
            if (cover) attempt([&] { caption = section::coverCaption(platform::toSingle(*cover)); });
            label.setCaption(caption);
        }
    }

    bool runAccepted(section::DesignPosition p) { return !form7().memberRunRefusal(p); }

    // A bar the file chooses, left unchosen while the lines were read because the section screen
    // would have refused its run, is chosen now that the section is set up, when its run is
    // accepted; one still refused stays unchosen, as the screen leaves it.
    void restoreBars() {
        for (const Position& p : kPositions) {
            const std::optional<int> bar = fileBars_[p.position];
            platform::ComboBox& combo = *form7().row(p.position).bar;
            if (!bar || *bar < 0 || combo.listIndex() == *bar || !runAccepted(p.position)) continue;
            attempt([&] { combo.setListIndex(*bar); });
        }
    }

    // The member run of each row with a bar, after the checks the section screen makes of it. A
    // refusal of the section KA or the stem's inertia height is the section's, a cover's its row's;
    // a bar the file chose and a refusal left unchosen is named by that refusal. True when no run
    // was refused or failed.
    bool memberRuns(bool lastPass) {
        bool done = true;
        for (const Position& p : kPositions) {
            const std::optional<int> fileBar = fileBars_[p.position];
            const bool barLost = form7().row(p.position).bar->listIndex() < 0 && fileBar && *fileBar >= 0;
            if (!runnable(p.position) && !(barLost && app_.geometry.hasPosition[p.position])) continue;
            std::optional<std::string> refusal;
            if (const auto r = form7().memberRunRefusal(p.position)) {
                refusal = reason(*r);
                if (lastPass) failed("断面計算", *refusal);
            } else if (!barLost) {
                refusal = coverRefusal(p.position);
                if (!refusal) refusal = form7().barFitProblem(p.position);
                if (refusal && lastPass) failed(rowStep("断面計算", p.position).text(), *refusal);
            }
            const auto run = [&] { (form7().*p.memberRun)(); };
            if (refusal || barLost) {
                emptyRow(p.position);
                done = false;
            } else if (!lastPass) {
                attempt(run);
            } else if (!compute("断面計算", run)) {  // the run's message names its row
                emptyRow(p.position);
                done = false;
            }
        }
        return done;
    }

    // What every row of the section calculation needs, after "断面計算 >" has handed the wall over:
    // the rows of the wall shown, the section KA computed when so chosen, the common set-up.
    bool sectionSetUp() {
        if (auto r = form4().sectionHandOverRefusal()) {
            failed("断面計算", reason(*r));
            return false;
        }
        form7().showRowsOfTheWall();
        attempt([&] { app_.section.sectionSurchargeInertiaHeight = platform::readSingle(form7().txt_1); });
        if (form7().opt2.value()) {
            // The stem's back face of this wall first, as the hand-over finds it before the KA.
            attempt([&] { form7().TEKKIN(); });
            if (!compute("主働土圧係数の計算", [&] { form7().Doatu(); })) return false;
        }
        if (!compute("断面計算", [&] { form7().TEKKIN(); })) return false;
        restoreBars();
        return true;
    }

    // The section calculation on the checked wall: the set-up, each row's bar and spacing, then the
    // stresses, when "応力度計算" would take the rows as they stand. Without a stability check there
    // is none.
    void sectionCalculation() {
        if (!sectionSetUp()) {
            for (const Position& p : kPositions) emptyRow(p.position);
            return;
        }
        const bool runsDone = memberRuns(true);
        const auto judged = [&](const Position& p) {
            return app_.geometry.hasPosition[p.position] &&
                   !form7().row(p.position).computedSpacing->caption().empty();
        };
        for (const Position& p : kPositions) {
            if (!judged(p)) emptyRow(p.position);
        }
        // "応力度計算" stores every design spacing before its checks; one it cannot store stops it.
        if (!compute("応力度計算", [&] { form7().storeDesignSpacings(); })) return emptyResults();
        if (const auto r = form7().stressRefusal()) {
            // Where a member run was refused the stress calculation is not reached: that refusal
            // names the cause.
            if (runsDone) failed("応力度計算", reason(*r));
            return emptyResults();
        }
        for (const Position& p : kPositions) {
            if (judged(p) && !compute(rowStep("応力度計算", p.position), [&] { (form7().*p.stressCheck)(); }))
                emptyRow(p.position);
        }
    }

    // Every position of the checked wall holds its verdict.
    bool sectionComplete() {
        if (!app_.stabilityCheckDone()) return false;
        for (const Position& p : kPositions) {
            if (app_.geometry.hasPosition[p.position] &&
                form7().row(p.position).results[3]->caption().empty())
                return false;
        }
        return true;
    }

    void showConditions(const std::string& path) {
        auto& f = form3();
        f.setTop(0);
        f.setLeft(0);
        f.setCaption(path);
        attempt([&] { form3().show(); });
        attempt([&] { form3().Text1.setFocus(); });
        if (f.opt1.value()) f.Text15.setBorderStyle(platform::BorderStyle::fixedSingle);
        const auto calculationCase = f.calculationCase();
        if (calculationCase == conditions::CalculationCase::normal) {
            f.Label11.setVisible(false);
            f.Label12.setVisible(false);
            f.Text13.setVisible(false);
            f.cmd7.setEnabled(false);
        }
        if (calculationCase == conditions::CalculationCase::seismic) {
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

    // The section calculation counts as done, and the commands are offered, as far as this Open
    // computed them.
    void followResults() {
        const bool complete = sectionComplete();
        app_.state.sectionCalcDone = complete ? 1 : 0;
        app_.followResults();
        frontSoilRule();
        form7().cmd7.setEnabled(complete);
        form7().chk1.setEnabled(complete);
    }

    void reportFailures() {
        if (failures_.empty()) return;
        std::string text = "次の計算ができませんでした。";
        for (const std::string& failure : failures_) text += "\n" + failure;
        platform::showError(app_.ui(), text);
    }

    Application& app_;
    ProjectReader read_;
    const Bars fileBars_;
    std::vector<std::string> failures_;
    bool deltaDerived_ = false;
};

}  // namespace

void openProject(Application& app, const std::string& path, const std::string& previous) {
    std::vector<std::string> lines;
    const std::string reason = readProject(path, lines);
    if (!reason.empty()) {
        // The project on the screens stays, with the file it came from.
        app.state.currentFileName = previous;
        platform::showError(app.ui(), "プロジェクトファイルを開けません。\n" + path + "\n" + reason);
        return;
    }
    Restore(app, lines).run(path);
}

}  // namespace app
