// Writes a PNG of one of the program's windows, for a person to look at what the screens look like.
//   kuretamu_shot OUT.png [scenario]      (the offscreen platform is used unless one is chosen)
// A scenario brings the program into a state and returns the picture of the window it names.
#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/form10.h"
#include "app/form15.h"
#include "app/form9.h"
#include "app/mdi_form1.h"
#include "app/page_windows.h"
#include "conditions/form25.h"
#include "conditions/form3.h"
#include "platform/input.h"
#include "platform/qt/binding.h"
#include "platform/qt/desktop.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_ui.h"
#include "section/form7.h"
#include "stability/form14.h"
#include "stability/form19.h"
#include "stability/form21.h"
#include "stability/form23.h"
#include "stability/form4.h"

namespace {

// Holds the host and application that main sets up, by reference, so each scenario can drive the
// program and then take a picture of whichever form's window it ends on.
struct Session {
    platform::qt::QtHost& host;
    app::Application& app;

    // Pending events are processed first so that the window shows layout and painting from the
    // last input. If the host has no window for the form, the picture is a null QPixmap, which
    // main reports as a file it could not write.
    QPixmap grab(const platform::Form& form) const {
        QApplication::processEvents();
        platform::qt::FormWindow* window = host.windowOf(form);
        return window ? window->window()->grab() : QPixmap();
    }
    // The main window is the window of the form that app.mdi() returns, so the picture shows any
    // child screens open inside it.
    QPixmap mainWindow() const { return grab(app.mdi()); }
};

// Grabs the dialog that `open` shows modally from inside its loop, then lets it go by unloading it.
QPixmap grabModal(Session& s, const std::function<void()>& open) {
    // Stays null if the timer finds no active form, and main then treats that as a failure.
    QPixmap shot;
    // A zero-delay timer runs only once an event loop turns. That happens inside the modal loop
    // that open() enters, so the dialog is already up and is the active form. Unloading it ends
    // that loop and lets open() return with `shot` filled in.
    QTimer::singleShot(0, [&s, &shot] {
        platform::Form* dialog = s.app.activeForm();
        if (!dialog) return;
        shot = s.grab(*dialog);
        s.app.unloadForm(*dialog);
    });
    // `open` must enter an event loop before it returns, because the timer callback writes into
    // `shot` and `s` by reference.
    open();
    return shot;
}

// The design-conditions screen of a new project in a standard and a case, filled in as an engineer
// would fill it (KA and μ computed with their buttons).
QPixmap conditionsScreen(Session& s, bool road, bool seismic) {
    using platform::input::click;
    using platform::input::retype;
    // File > New comes first, so each scenario starts from an empty project before the conditions
    // are typed.
    platform::input::menu(s.app.mdi().Men_FNew);
    auto& f = s.app.form<conditions::Form3>();
    // `road` chooses both the project text and, on the next line, which of opt_D and opt_T is
    // clicked.
    retype(f.Text1, road ? "国道○号 擁壁工" : "東京都八王子市南大沢");
    click(road ? f.opt_D : f.opt_T);
    // cmd2 is clicked only in the seismic case, and before Text13, which is also typed only in
    // that case.
    if (seismic) click(f.cmd2);
    retype(f.Text2, "24");
    retype(f.text3, road ? "180" : "195");
    if (seismic) retype(f.Text13, road ? "270" : "295");
    retype(f.text4, road ? "300" : "150");
    retype(f.Text5, "18");
    retype(f.Text6, "24.5");
    platform::input::choose(f.cbo1, 2);
    retype(f.Text7, "0");
    retype(f.Text8, "30");
    retype(f.Text10, "20");
    retype(f.Text12, "20");
    platform::input::choose(f.cbo2, 1);
    retype(f.Text11, "30");
    click(f.opt6);
    // In the seismic case cmd6 is not clicked here. typedWall clicks it later, after it has filled
    // in Form25 and retyped Text10.
    if (!seismic) click(f.cmd6);
    // typedWall discards this picture and uses only the state the screen is left in.
    return s.mainWindow();
}

// The dimensions screen handed over from the conditions and a wall typed into it, both load options
// chosen and the overturning judged by F and e; `tall` gives a wall whose reaction is a triangle.
stability::Form4& typedWall(Session& s, bool road, bool seismic, bool tall) {
    using platform::input::click;
    using platform::input::retype;
    // Reuses the whole conditions entry and ignores the picture it returns.
    conditionsScreen(s, road, seismic);
    auto& f3 = s.app.form<conditions::Form3>();
    if (seismic) {
        // These Form25 values are set directly rather than typed, and only cmd1 goes through
        // simulated input.
        s.app.form<conditions::Form25>().opt_K2.setValue(true);
        s.app.form<conditions::Form25>().Text1.setText("0.2");
        s.app.form<conditions::Form25>().Text2.setText("0");
        click(s.app.form<conditions::Form25>().cmd1);
        // Text10 is retyped to 15 before cmd6 in the seismic case. The normal case keeps the 20
        // typed in conditionsScreen.
        retype(f3.Text10, "15");
        click(f3.cmd6);
    }
    // cmd3 hands the conditions over to the Form4 dimensions screen, which is fetched next.
    click(f3.cmd3);
    auto& f = s.app.form<stability::Form4>();
    // Pairs each box with its text. `tall` changes only text3 and Text12: 3.2 and 0.8 for a tall
    // wall, against 2 and 1.4 otherwise.
    const std::pair<platform::TextBox*, const char*> boxes[] = {
        {&f.Text1, "3"},   {&f.Text2, "Ａ"},   {&f.text3, tall ? "3.2" : "2"},
        {&f.text4, "0.5"}, {&f.Text5, "0.2"},  {&f.Text10, "0.3"},
        {&f.Text14, "0"},  {&f.Text11, "0.4"}, {&f.Text12, tall ? "0.8" : "1.4"},
        {&f.Text6, "0.4"}, {&f.Text7, "0.4"},  {&f.Text13, "0.4"},
        {&f.Text9, "0.4"}, {&f.Text16, "0"},   {&f.Text17, "0"},
        {&f.Text18, "10"}, {&f.Text19, "0"},
    };
    // The boxes are retyped in array order, one after another.
    for (const auto& [box, text] : boxes) retype(*box, text);
    click(f.opt1);
    click(f.opt3);
    // The load options go onto Form21 in the seismic case and onto Form14 otherwise, set directly
    // rather than clicked.
    if (seismic) {
        auto& d = s.app.form<stability::Form21>();
        d.opt9.setValue(true);
        d.opt6.setValue(true);
    } else {
        s.app.form<stability::Form14>().opt6.setValue(true);
    }
    return f;
}

// The key dialog of the standard with its guides and the reaction of the last run.
QPixmap keyDialog(Session& s, bool road, bool tall) {
    // Always the normal case; only the standard and the wall height vary.
    auto& f = typedWall(s, road, false, tall);
    // opt6 is clicked before cmd5, so the dialog opens with that choice already made.
    platform::input::click(f.opt6);
    return grabModal(s, [&f] { platform::input::click(f.cmd5); });
}

// "断面計算 >" from a checked wall; with `allMembers` the wall has a heel and a toe of at least 1 m
// and a key, else no toe and no key. When `calculate`, a bar is chosen in every row shown, a design
// spacing typed and "応力度計算" pressed.
section::Form7& sectionScreen(Session& s, bool allMembers, bool calculate) {
    using platform::input::click;
    using platform::input::retype;
    // The section screens always start from a residential-land wall in the normal case.
    auto& f4 = typedWall(s, false, false, false);
    if (allMembers) {
        // With all members, Text13 becomes 1.0 and the Form19 values are filled in. Otherwise
        // Text13 and Text9 are both set to 0.
        retype(f4.Text13, "1.0");
        click(f4.opt6);
        auto& d = s.app.form<stability::Form19>();
        d.txt1.setText("0.3");
        d.txt2.setText("0.8");
        d.txt3.setText("0.3");
    } else {
        retype(f4.Text13, "0");
        retype(f4.Text9, "0");
    }
    // cmd3 is clicked before cmd1, so the wall is checked before the section screen is reached.
    click(f4.cmd3);
    click(f4.cmd1);
    auto& f = s.app.form<section::Form7>();
    if (!calculate) return f;
    // Each bar combo box is paired with the spacing box of the same row. The computed labels below
    // follow the same index order, seven entries in each array.
    const std::pair<platform::ComboBox*, platform::TextBox*> rows[] = {
        {&f.Combo1, &f.Text1}, {&f.Combo2, &f.Text2}, {&f.Combo3, &f.text3},  {&f.Combo4, &f.text4},
        {&f.Combo5, &f.Text5}, {&f.Combo6, &f.Text6}, {&f.Combo7, &f.Text_t1}};
    const platform::Label* computed[] = {&f.Label28, &f.Label29, &f.Label30, &f.Label31,
                                         &f.Label32, &f.Label33, &f.Label34};
    for (int i = 0; i < 7; ++i) {
        // Rows hidden on the section screen are skipped, as happens in the no-toe, no-key case, so
        // they stay empty.
        if (!rows[i].first->visible()) continue;
        // Always the entry at index 5 of each shown combo box.
        platform::input::choose(*rows[i].first, 5);
        // 250 mm as a designer would take it, or the computed spacing where that is closer.
        const std::string& spacing = computed[i]->caption();
        // A caption of "180" gives 180 < 250, so "180" is typed; "300" gives "250". The caption
        // must begin with a number, since std::stoi throws otherwise.
        retype(*rows[i].second, std::stoi(spacing) < 250 ? spacing : "250");
    }
    // cmd1 runs the calculation only after every shown row has a bar and a spacing.
    click(f.cmd1);
    return f;
}

// The preview opened from the design-conditions screen and paged `forward` times; the main window
// as the engineer sees it, or the whole page picture.
QPixmap previewPage(Session& s, int forward, bool wholePage) {
    // Starts from a fully calculated section screen, clicks its cmd2, then presses the preview
    // button on the main toolbar.
    platform::input::click(sectionScreen(s, true, true).cmd2);
    platform::input::toolbarButton(s.app.mdi().Toolbar1, app::kToolbarPreview);
    // Paging always starts from the conditions page.
    app::PageWindow* page = &app::pageWindow(s.app, report::ReportPage::conditions);
    for (int i = 0; i < forward; ++i) {
        auto* next = page->nextCommand();
        // Paging stops at the last page, so a `forward` larger than the page count still gives the
        // last page.
        if (!next) break;
        platform::input::menu(*next);
        // After each page command, the page window that is visible among the loaded forms becomes
        // the current one. If more than one is visible, the last in the list wins.
        for (platform::Form* f : s.app.loadedForms()) {
            if (auto* w = dynamic_cast<app::PageWindow*>(f); w && w->visible()) page = w;
        }
    }
    if (!wholePage) return s.mainWindow();
    QApplication::processEvents();
    // Takes only the Picture2 widget, which is the whole page. The result is null if its binding
    // is not a WidgetBinding.
    auto* binding =
        dynamic_cast<platform::qt::WidgetBinding*>(s.host.windowOf(*page)->bindingOf(page->Picture2));
    return binding ? binding->widget()->grab() : QPixmap();
}

// cmd7 opens Form24, whose Picture2 holds the drawing page.
QPixmap drawingWindow(Session& s, bool wholePage) {
    auto& f = sectionScreen(s, true, true);
    platform::input::click(f.cmd7);
    if (!wholePage) return s.mainWindow();
    QApplication::processEvents();
    auto& page = s.app.form<app::Form24>();
    auto* binding =
        dynamic_cast<platform::qt::WidgetBinding*>(s.host.windowOf(page)->bindingOf(page.Picture2));
    return binding ? binding->widget()->grab() : QPixmap();
}

// `name` is what the command line matches, `what` is shown by usage, and `run` drives the session
// and returns the picture.
struct Scenario {
    const char* name;
    const char* what;
    std::function<QPixmap(Session&)> run;
};

// Built once on the first call; usage and main both read the same list.
const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> list = {
        {"main", "the main window after start-up", [](Session& s) { return s.mainWindow(); }},
        {"new", "after File > New",
         [](Session& s) {
             platform::input::menu(s.app.mdi().Men_FNew);
             return s.mainWindow();
         }},
        {"conditions-residential-normal", "design conditions, residential land, normal case",
         [](Session& s) { return conditionsScreen(s, false, false); }},
        {"conditions-residential-seismic", "design conditions, residential land, seismic case",
         [](Session& s) { return conditionsScreen(s, false, true); }},
        {"conditions-road-normal", "design conditions, road earthwork, normal case",
         [](Session& s) { return conditionsScreen(s, true, false); }},
        {"conditions-road-seismic", "design conditions, road earthwork, seismic case",
         [](Session& s) { return conditionsScreen(s, true, true); }},
        {"dimensions", "the dimensions screen after the design conditions of a residential-land wall",
         [](Session& s) {
             conditionsScreen(s, false, false);
             platform::input::click(s.app.form<conditions::Form3>().cmd3);
             return s.mainWindow();
         }},
        {"dimensions-checked", "a wall with fence and key checked in the normal case",
         [](Session& s) {
             auto& f = typedWall(s, false, false, false);
             platform::input::click(f.chk_F);
             platform::input::retype(f.Text15, "1.2");
             platform::input::click(f.opt6);
             auto& d = s.app.form<stability::Form19>();
             d.txt1.setText("0.3");
             d.txt2.setText("0.8");
             d.txt3.setText("0.3");
             platform::input::click(f.cmd3);
             return s.mainWindow();
         }},
        {"dimensions-seismic", "a wall checked in the seismic case",
         [](Session& s) {
             auto& f = typedWall(s, false, true, false);
             platform::input::click(f.cmd3);
             return s.mainWindow();
         }},
        {"form19", "the residential key dialog with a triangular reaction",
         [](Session& s) { return keyDialog(s, false, true); }},
        {"form26", "the road key dialog with a trapezoidal reaction",
         [](Session& s) { return keyDialog(s, true, false); }},
        {"reference", "after the Reference menu",
         [](Session& s) {
             platform::input::menu(s.app.mdi().Men_S);
             return s.mainWindow();
         }},
        {"about", "the About box",
         [](Session& s) { return grabModal(s, [&s] { platform::input::menu(s.app.mdi().Men_FVer); }); }},
        {"form9", "the road-earthwork reference tables",
         [](Session& s) {
             platform::input::menu(s.app.mdi().Men_FNew);
             platform::input::click(s.app.form<conditions::Form3>().opt_D);
             platform::input::menu(s.app.mdi().Men_S);
             return s.grab(s.app.form<app::Form9>());
         }},
        {"form10", "the residential-land reference tables",
         [](Session& s) {
             platform::input::menu(s.app.mdi().Men_S);
             return s.grab(s.app.form<app::Form10>());
         }},
        {"form23", "the note on the back surcharge",
         [](Session& s) { return grabModal(s, [&s] { s.app.form<stability::Form23>().showModal(); }); }},
        {"section", "the section screen as it is created",
         [](Session& s) {
             platform::input::menu(s.app.mdi().Men_FNew);
             auto& f = s.app.form<section::Form7>();
             f.setLeft(0);
             f.setTop(0);
             f.show();
             return s.mainWindow();
         }},
        {"section-all-rows", "the section screen calculated for a wall with heel, toe and key",
         [](Session& s) {
             sectionScreen(s, true, true);
             return s.mainWindow();
         }},
        {"section-no-toe-key", "the section screen calculated for a wall without toe and key",
         [](Session& s) {
             sectionScreen(s, false, true);
             return s.mainWindow();
         }},
        {"section-seismic", "the section screen in the seismic case with the surcharge inertia at 3 m",
         [](Session& s) {
             auto& f4 = typedWall(s, false, true, false);
             platform::input::click(f4.cmd3);
             platform::input::click(f4.cmd1);
             auto& f = s.app.form<section::Form7>();
             platform::input::click(f.chk_1);
             platform::input::retype(f.txt_1, "3");
             return s.mainWindow();
         }},
        {"form22", "the cover dialog opened from the section screen of a wall without toe",
         [](Session& s) {
             auto& f = sectionScreen(s, false, false);
             return grabModal(s, [&f] { platform::input::click(f.cmd6); });
         }},
        {"preview", "the preview's first page, opened from the design conditions",
         [](Session& s) { return previewPage(s, 0, false); }},
        {"preview-checks", "the preview's stability-check page",
         [](Session& s) { return previewPage(s, 3, false); }},
        {"preview-stem", "the preview's page of positions A and B",
         [](Session& s) { return previewPage(s, 5, false); }},
        {"drawing", "the rough reinforcement drawing in its window",
         [](Session& s) { return drawingWindow(s, false); }},
        {"page-1", "the whole first page of the report (design conditions)",
         [](Session& s) { return previewPage(s, 0, true); }},
        {"page-2", "the whole wall figure and self-weight page",
         [](Session& s) { return previewPage(s, 1, true); }},
        {"page-3", "the whole earth-pressure page", [](Session& s) { return previewPage(s, 2, true); }},
        {"page-4", "the whole stability-check page", [](Session& s) { return previewPage(s, 3, true); }},
        {"page-5", "the whole first page of the section chapter",
         [](Session& s) { return previewPage(s, 4, true); }},
        {"page-6", "the whole page of positions A and B", [](Session& s) { return previewPage(s, 5, true); }},
        {"page-7", "the whole heel page", [](Session& s) { return previewPage(s, 6, true); }},
        {"page-8", "the whole toe page", [](Session& s) { return previewPage(s, 7, true); }},
        {"page-9", "the whole key page", [](Session& s) { return previewPage(s, 8, true); }},
        {"page-drawing", "the whole drawing page", [](Session& s) { return drawingWindow(s, true); }},
        {"form13", "the About box alone",
         [](Session& s) { return grabModal(s, [&s] { platform::input::menu(s.app.mdi().Men_FVer); }); }},
        {"form15", "the print-range dialog: stability and section with the drawing, numbered from 1",
         [](Session& s) {
             auto& d = s.app.form<app::Form15>();
             d.opt4.setValue(true);
             d.chk2.setValue(1);
             d.chk_P.setValue(1);
             d.txt_P.setText("1");
             return grabModal(s, [&d] { d.showModal(); });
         }},
    };
    return list;
}

int usage() {
    std::fprintf(stderr, "usage: kuretamu_shot OUT.png [scenario]\nscenarios:\n");
    // Pads each name to 30 columns so the descriptions line up.
    for (const Scenario& s : scenarios()) std::fprintf(stderr, "  %-30s %s\n", s.name, s.what);
    // Exit code 2 means bad arguments, while 1 in main means a setup or write failure.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Only the output path, with an optional scenario name, is accepted.
    if (argc < 2 || argc > 3) return usage();
    const std::string name = argc == 3 ? argv[2] : "main";
    const Scenario* scenario = nullptr;
    // The loop does not stop at the first match, so with duplicate names the last one wins.
    for (const Scenario& s : scenarios()) {
        if (name == s.name) scenario = &s;
    }
    // An unknown name is rejected before any Qt setup is done.
    if (!scenario) return usage();

    // Set before QApplication is built, because the platform is chosen at that point. A platform
    // already given in the environment is left as it is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Called ahead of the QApplication constructor, so this order must be kept.
    platform::qt::prepareSession();
    QApplication qapp(argc, argv);
    QString error;
    if (!platform::qt::setUpDesktop(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    // The order of construction matters: ui takes the host and app takes ui. The main form is
    // loaded with mdi() before any scenario runs.
    platform::qt::QtHost host;
    platform::qt::QtUi ui{host};
    app::Application app(ui);
    app.setHost(&host);
    app.mdi();
    // Refers to these locals, which outlive the scenario run.
    Session session{host, app};
    const QPixmap shot = scenario->run(session);
    // A null picture, such as a modal dialog that never became active, fails in the same way as a
    // failed save.
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "kuretamu_shot: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
