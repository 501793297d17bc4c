/*
 * Carries a test project through its screens: a stability check with or without a key, then the
 * section calculation, plus ready-made scenarios that set a wall and its criteria in a fixed order
 * before these two steps. A failed step throws logic_error instead of recording a test failure, so
 * a scenario stops at the first step that went wrong. Projects can also be opened from raw bytes
 * through a temporary file.
 */
#include "support/project_files.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "app/mdi_form1.h"
#include "calc/section_engine.h"
#include "stability/form19.h"
#include "stability/form26.h"

namespace projecttest {
namespace {

using platform::input::click;

// The message is prefixed "test project: " so the thrown error names the step that did not happen.
void require(bool sound, const char* what) {
    if (!sound) throw std::logic_error(std::string("test project: ") + what);
}

// The key typed into its dialog and computed there, when the stability check asks for it.
template <class Dialog>
std::function<void(platform::Form&)> keyInDialog(const stabilitytest::KeyInput& k) {
    // `k` is captured by value because the action runs later, when the dialog opens. Height,
    // position and width go into txt1, txt2 and txt3, then cmd1 computes.
    return [k](platform::Form& f) {
        auto& key = static_cast<Dialog&>(f);
        conditionstest::Screen::retype(key.txt1, k.height);
        conditionstest::Screen::retype(key.txt2, k.position);
        conditionstest::Screen::retype(key.txt3, k.width);
        click(key.cmd1);
    };
}

// By the field order of the dialog, this is a key 0.4 high, 1.1 from the toe end and 0.4 wide.
const stabilitytest::KeyInput kKey{"0.4", "1.1", "0.4"};

}  // namespace

void Project::sectionCalculation(const std::function<void(section::Form7&)>& onScreen) {
    click(f4.cmd1);
    auto& f7 = form7();
    require(f7.visible() && !f7.Text7.text().empty(), "no hand-over to the section screen");
    if (onScreen) onScreen(f7);
    // Positions absent from the current geometry are skipped. The bar choice is 3 + p, so position
    // 0 takes item 3 and position 2 takes item 5.
    for (int p = 0; p < section::kPositionCount; ++p) {
        const auto position = static_cast<section::DesignPosition>(p);
        if (!section::positionExists(position, app.geometry)) continue;
        const auto row = f7.row(position);
        platform::input::choose(*row.bar, 3 + p);
        require(!row.computedSpacing->caption().empty(), "no computed spacing");
        click(*row.designSpacing);
        platform::input::type(*row.designSpacing, "100");
    }
    // The flag must read exactly 1 after cmd1; any other value fails the scenario.
    click(f7.cmd1);
    require(app.state.sectionCalcDone == 1, "section calculation not done");
}

void Project::residentialWithKey(bool seismic) {
    if (seismic) {
        completeResidentialSeismic(&conditions::Form25::opt_D1);
    } else {
        completeResidentialNormal();
    }
    handOver();
    dimensionstest::Wall w = dimensionstest::passingWall();
    w.toe = "1.0";
    // A passing wall with a 1.0 toe and a 1.6 heel, checked with kKey.
    w.heel = "1.6";
    type(w);
    click(f4.opt2);
    click(f4.opt3);
    if (seismic) {
        seismicCriteria(&stability::Form21::opt1, &stability::Form21::opt5);
    } else {
        normalCriterion(&stability::Form14::opt1);
    }
    checkWithKey(kKey);
    sectionCalculation();
}

void Project::roadSeismic() {
    completeRoadNormal();
    seismicCase();
    retype(form3.Text13, "295");
    seismicCoefficients(&conditions::Form25::opt_K2, "0.2", "0", &conditions::Form25::opt_A);
    retype(form3.Text10, "15");
    click(form3.cmd6);
    handOver();
    type(dimensionstest::passingWall());
    click(f4.opt1);
    click(f4.opt4);
    seismicCriteria(&stability::Form21::opt1, &stability::Form21::opt5);
    check();
    sectionCalculation();
}

void Project::roadWithKey() {
    completeRoadNormal();
    handOver();
    type(dimensionstest::passingWall());
    click(f4.opt2);
    click(f4.opt3);
    normalCriterion(&stability::Form14::opt1);
    checkWithKey(kKey);
    sectionCalculation();
}

namespace {

// Shared by the two scenarios below: a residential normal case with the given wall, criterion
// opt1, and a plain check with no key.
void checkAndCalculate(Project& p, const dimensionstest::Wall& w) {
    p.completeResidentialNormal();
    p.handOver();
    p.type(w);
    click(p.f4.opt2);
    click(p.f4.opt3);
    p.normalCriterion(&stability::Form14::opt1);
    p.check();
    p.sectionCalculation();
}

}  // namespace

void Project::unloadedStemMiddle() {
    dimensionstest::Wall w = dimensionstest::passingWall();
    // 1.1 m of soil over the slab, the stem 2.4 m high: its middle 1.2 m above the slab.
    w.exposed = "1.0";
    w.stemTop = "1.3";
    checkAndCalculate(*this, w);
}

void Project::groundUnderTheHeelTop() {
    dimensionstest::Wall w = dimensionstest::passingWall();
    w.exposed = "0.1";
    w.embedment = "0.2";
    w.stemTop = "1.6";
    checkAndCalculate(*this, w);
}

void Project::checkWithKey(const stabilitytest::KeyInput& key) {
    click(f4.opt6);
    // The first check asks for the key and opens the dialog of the standard; the second checks with it.
    if (form3.opt_D.value()) {
        // The handler is queued before the first check, which opens the dialog that matches the
        // standard chosen on form3.
        ui.modalActions.push_back(keyInDialog<stability::Form26>(key));
    } else {
        ui.modalActions.push_back(keyInDialog<stability::Form19>(key));
    }
    check();
    check();
    // A zero key height means the dialog never applied the key.
    require(app.geometry.keyHeight != 0, "no key");
}

void openProjectBytes(std::string_view bytes) {
    // Computed once per process; the process id keeps parallel test processes on separate files,
    // and every call overwrites the same file.
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("kuretamu_open_" + std::to_string(::getpid()) + ".rcy"))
            .string();
    {
        // The inner scope closes the stream so the bytes are on disk before the application reads
        // them.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    platform::ScriptedUi ui;
    app::Application app(ui);
    // The queued path answers the file dialog that FileOpen shows.
    ui.files.push_back(path);
    app::MDIForm1& mdi = app.mdi();
    // As the menu runs it, but with nothing caught at its boundary.
    app.react(mdi, [&mdi] { mdi.FileOpen(); });
}

}  // namespace projecttest
