#include "app/project_file.h"

#include "app/application.h"
#include "calc/bar_table.h"
#include "conditions/form25.h"
#include "conditions/form3.h"
#include "platform/calc_error.h"
#include "platform/checked.h"
#include "platform/controls.h"
#include "platform/number_text.h"
#include "section/form22.h"
#include "section/form7.h"
#include "stability/form14.h"
#include "stability/form19.h"
#include "stability/form21.h"
#include "stability/form26.h"
#include "stability/form4.h"

#include <cstdlib>
#include <filesystem>

namespace app {
namespace {

namespace fs = std::filesystem;

// The line each group of the file begins on, counted from 0: a group begins where the one before it
// ends, its visitor below walking its controls in file order.
constexpr std::size_t kConditionsFirstLine = 0;
constexpr std::size_t kDimensionsFirstLine = 27;
constexpr std::size_t kResidentialKeyFirstLine = 79;
constexpr std::size_t kSeismicFirstLine = 83;
constexpr std::size_t kCheckMethodsFirstLine = 91;
constexpr std::size_t kCoversFirstLine = 111;
constexpr std::size_t kSectionInputsFirstLine = 115;
// The section inputs' seven bar lists, after its two check boxes, its box, two options and KA box.
constexpr std::size_t kBarsFirstLine = kSectionInputsFirstLine + 6;
constexpr std::size_t kSectionRowsFirstLine = 128;

// Runs fn on the loaded form, or on a fresh instance that is never loaded: its design-time contents,
// without creating the window or running any of its handlers.
template <class F, class Fn>
void withForm(Application& app, Fn fn) {
    if (F* loaded = app.loaded<F>()) {
        fn(*loaded);
        return;
    }
    F fresh(app);
    fn(fresh);
}

// A group in which a screen's boxes stand at the lines their rows give: the group's other controls,
// visited through it in their order, take the lines between.
template <class V>
class AroundBoxes {
public:
    AroundBoxes(const platform::BoxRules& rows, V& v) : rows_(rows), boxes_(rows.inFileOrder()), v_(v) {}

    void option(platform::OptionButton& option) {
        boxesDue();
        v_.option(option);
        ++line_;
    }
    void text(platform::ComboBox& list) {
        boxesDue();
        v_.text(list);
        ++line_;
    }

private:
    // The boxes on the lines up to the next other control's.
    void boxesDue() {
        for (; next_ < boxes_.size() && rows_.of(*boxes_[next_]).fileLine == line_; ++next_, ++line_)
            v_.text(*boxes_[next_]);
    }

    const platform::BoxRules& rows_;
    std::vector<platform::TextBox*> boxes_;
    V& v_;
    std::size_t next_ = 0;
    int line_ = 0;
};

// The controls of the file, group by group in file order. The writer and the reader walk the same
// lists, so a line can never be written from one control and read back into another.
template <class V>
void conditionsLines(conditions::Form3& f, V& v) {
    AroundBoxes<V> lines(f.boxes(), v);
    lines.option(f.opt_T);
    lines.option(f.opt_D);
    lines.text(f.cbo1);
    lines.text(f.cbo2);
    for (platform::OptionButton* o : {&f.opt1, &f.opt2, &f.opt3, &f.opt4, &f.opt5, &f.opt6, &f.opt7, &f.opt8})
        lines.option(*o);
}

template <class V>
void dimensionsLines(stability::Form4& f, V& v) {
    for (platform::TextBox* box : f.boxes().inFileOrder()) v.text(*box);
    for (platform::Label* label :
         {&f.Label26, &f.Label27, &f.Label28, &f.Label30, &f.Label31, &f.Label32, &f.Label33, &f.Label34,
          &f.Label35, &f.Label36, &f.Label38, &f.Label39, &f.Label40, &f.Label46, &f.Label47, &f.Label48,
          &f.Label50, &f.Label51, &f.Label52}) {
        v.caption(*label);
    }
    for (platform::OptionButton* o : {&f.opt1, &f.opt2, &f.opt3, &f.opt4, &f.opt5, &f.opt6}) v.option(*o);
    v.check(f.chk1);
    v.check(f.chk_F);
    v.fixedCaption(f.Label53);
    v.fixedCaption(f.Label54);
    for (platform::Line* line : {&f.Line36, &f.Line42, &f.Line46, &f.Line51, &f.Line52}) v.visible(*line);
}

template <class V>
void residentialKeyLines(stability::Form19& f, V& v) {
    v.text(f.txt1);
    v.text(f.txt2);
    v.text(f.txt3);
    v.check(f.chk1);
}

template <class V>
void seismicLines(conditions::Form25& f, V& v) {
    v.option(f.opt_K1);
    v.option(f.opt_K2);
    v.option(f.opt_D1);
    v.text(f.Text1);
    v.text(f.Text2);
    v.option(f.opt_A);
    v.option(f.opt_B);
    v.option(f.opt_C);
}

template <class V>
void normalMethodLines(stability::Form14& f, V& v) {
    for (platform::OptionButton* o : {&f.opt1, &f.opt2, &f.opt3, &f.opt4, &f.opt5, &f.opt6}) v.option(*o);
}

template <class V>
void seismicMethodLines(stability::Form21& f, V& v) {
    for (platform::OptionButton* o :
         {&f.opt1, &f.opt2, &f.opt3, &f.opt4, &f.opt5, &f.opt6, &f.opt7, &f.opt8, &f.opt9, &f.opt10}) {
        v.option(*o);
    }
    v.check(f.chk1);
    v.text(f.txt1);
    v.fixedCaption(f.lbl2);
    v.fixedCaption(f.lbl3);
}

template <class V>
void coverLines(section::Form22& f, V& v) {
    for (platform::TextBox* t : {&f.Text1, &f.Text2, &f.text3, &f.text4}) v.text(*t);
}

// Lines 116 to 121: what the section calculation's set-up reads.
template <class V>
void sectionInputLines(section::Form7& f, V& v) {
    v.check(f.chk_1);
    v.check(f.chk_2);
    v.text(f.txt_1);
    v.option(f.opt1);
    v.option(f.opt2);
    v.text(f.Text7);
}

// Lines 122 to 128: the bar of each design position, A to G.
template <class V>
void barLines(section::Form7& f, V& v) {
    for (platform::ComboBox* c :
         {&f.Combo1, &f.Combo2, &f.Combo3, &f.Combo4, &f.Combo5, &f.Combo6, &f.Combo7})
        v.listIndex(*c);
}

// Lines 129 to 178: the spacings, covers and results of the rows.
template <class V>
void sectionRowLines(section::Form7& f, V& v) {
    for (platform::Label* l :
         {&f.Label28, &f.Label29, &f.Label30, &f.Label31, &f.Label32, &f.Label33, &f.Label34})
        v.caption(*l);
    for (platform::TextBox* box : {&f.Text1, &f.Text2, &f.text3, &f.text4, &f.Text5, &f.Text6, &f.Text_t1})
        v.text(*box);
    for (platform::Label* l : {&f.lbl_r1, &f.lbl_r2, &f.lbl_r3, &f.lbl_r4, &f.lbl_r5, &f.lbl_r6, &f.lbl_r7})
        v.caption(*l);
    for (platform::Label* l : {&f.lbl1,  &f.lbl2,  &f.lbl3,  &f.lbl4,   &f.lbl5,   &f.lbl6,   &f.lbl7,
                               &f.lbl8,  &f.lbl9,  &f.lbl10, &f.lbl11,  &f.lbl12,  &f.lbl13,  &f.lbl14,
                               &f.lbl15, &f.lbl16, &f.lbl17, &f.lbl18,  &f.lbl19,  &f.lbl20,  &f.lbl21,
                               &f.lbl22, &f.lbl23, &f.lbl24, &f.lbl_t1, &f.lbl_t2, &f.lbl_t3, &f.lbl_t4}) {
        v.caption(*l);
    }
    v.check(f.chk1);
}

template <class V>
void roadKeyLines(stability::Form26& f, V& v) {
    v.text(f.txt1);
    v.text(f.txt2);
    v.text(f.txt3);
    v.check(f.chk1);
}

class Writer {
public:
    void text(const platform::TextBox& box) { add(box, box.text()); }
    void text(const platform::ComboBox& combo) { add(combo, combo.text()); }
    void caption(const platform::Label& label) { add(label, label.caption()); }
    void fixedCaption(const platform::Label& label) { caption(label); }
    void option(const platform::OptionButton& option) { add(option, platform::printForm(option.value())); }
    void check(const platform::CheckBox& box) { add(box, platform::printForm(box.value())); }
    void visible(const platform::Line& line) { add(line, platform::printForm(line.visible())); }
    void listIndex(const platform::ComboBox& combo) { add(combo, platform::printForm(combo.listIndex())); }
    void line(std::string source, std::string value) {
        file.sources.push_back(std::move(source));
        file.lines.push_back(std::move(value));
    }

    ProjectFile file;

private:
    void add(const platform::Control& control, std::string value) {
        line(control.form().name() + "." + control.name(), std::move(value));
    }
};

// A whole number for a 2-byte field; anything else fails the line.
int wholeNumber(const std::string& line) {
    return platform::toInt16(static_cast<double>(platform::readWholeNumber(line)));
}

// Sets each control from its line. Every control is a step of its own: a line that cannot be
// converted, or that its control refuses, leaves that control as it was.
class Reader {
public:
    Reader(const std::vector<std::string>& lines, std::size_t first) : lines_(lines), next_(first) {}

    void text(platform::TextBox& box) {
        set([&box](const std::string& l) { box.setText(l); });
    }
    void text(platform::ComboBox& combo) {
        set([&combo](const std::string& l) { combo.setText(l); });
    }
    void caption(platform::Label& label) {
        set([&label](const std::string& l) { label.setCaption(l); });
    }
    // A caption the program never changes shows its own text, whatever the line holds.
    void fixedCaption(platform::Label&) {
        set([](const std::string&) {});
    }
    void option(platform::OptionButton& option) {
        set([&option](const std::string& l) { option.setValue(platform::readTruth(l)); });
    }
    void visible(platform::Line& line) {
        set([&line](const std::string& l) { line.setVisible(platform::readTruth(l)); });
    }
    void check(platform::CheckBox& box) {
        set([&box](const std::string& l) {
            const int value = wholeNumber(l);
            if (value != 0 && value != 1) throw platform::CalcError("invalid property value");
            box.setValue(value);
        });
    }
    void listIndex(platform::ComboBox& combo) {
        const bool chosen = choosing_(lists_++);
        set([&combo, chosen](const std::string& l) {
            const int index = wholeNumber(l);
            if (index < -1 || index >= combo.listCount()) throw platform::CalcError("invalid property value");
            if (chosen) combo.setListIndex(index);
        });
    }

    // Which lists of the group take their line: by their place in it, from 0.
    void chooseOnly(std::function<bool(int)> choosing) { choosing_ = std::move(choosing); }

private:
    template <class Fn>
    void set(Fn fn) {
        // Lines after 179 are there only in files written here; an older file stops before them.
        if (next_ >= lines_.size()) return;
        const std::string& line = lines_[next_++];
        attemptStep([&] { fn(line); });
    }

    const std::vector<std::string>& lines_;
    std::size_t next_;
    std::function<bool(int)> choosing_ = [](int) { return true; };
    int lists_ = 0;
};

}  // namespace

std::string projectFolder() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    return (fs::path(home) / "クレタム").string();
}

ProjectFile projectFile(Application& app) {
    Writer w;
    withForm<conditions::Form3>(app, [&](conditions::Form3& f) { conditionsLines(f, w); });
    withForm<stability::Form4>(app, [&](stability::Form4& f) { dimensionsLines(f, w); });
    withForm<stability::Form19>(app, [&](stability::Form19& f) { residentialKeyLines(f, w); });
    withForm<conditions::Form25>(app, [&](conditions::Form25& f) { seismicLines(f, w); });
    withForm<stability::Form14>(app, [&](stability::Form14& f) { normalMethodLines(f, w); });
    withForm<stability::Form21>(app, [&](stability::Form21& f) { seismicMethodLines(f, w); });
    withForm<section::Form22>(app, [&](section::Form22& f) { coverLines(f, w); });
    withForm<section::Form7>(app, [&](section::Form7& f) {
        sectionInputLines(f, w);
        barLines(f, w);
        sectionRowLines(f, w);
    });
    const auto& flag = app.design.deltaDerivedFlag;
    w.line("deltaDerivedFlag", flag ? platform::printForm(static_cast<long long>(*flag)) : std::string());
    // The road-standard key dialog after line 179, so readers that stop there read the file unchanged.
    withForm<stability::Form26>(app, [&](stability::Form26& f) { roadKeyLines(f, w); });
    return w.file;
}

ProjectReader::ProjectReader(Application& app, const std::vector<std::string>& lines)
    : app_(app), lines_(lines) {}

void ProjectReader::conditions() {
    Reader r(lines_, kConditionsFirstLine);
    conditionsLines(app_.form<conditions::Form3>(), r);
}

void ProjectReader::dimensions() {
    Reader r(lines_, kDimensionsFirstLine);
    dimensionsLines(app_.form<stability::Form4>(), r);
}

void ProjectReader::residentialKey() {
    Reader r(lines_, kResidentialKeyFirstLine);
    residentialKeyLines(app_.form<stability::Form19>(), r);
}

void ProjectReader::roadKey() {
    if (lines_.size() <= static_cast<std::size_t>(kProjectFileCoreLines)) return;
    Reader r(lines_, kProjectFileCoreLines);
    roadKeyLines(app_.form<stability::Form26>(), r);
}

void ProjectReader::seismic() {
    Reader r(lines_, kSeismicFirstLine);
    seismicLines(app_.form<conditions::Form25>(), r);
}

void ProjectReader::checkMethods() {
    Reader r(lines_, kCheckMethodsFirstLine);
    normalMethodLines(app_.form<stability::Form14>(), r);
    seismicMethodLines(app_.form<stability::Form21>(), r);
}

void ProjectReader::covers() {
    Reader r(lines_, kCoversFirstLine);
    coverLines(app_.form<section::Form22>(), r);
}

void ProjectReader::sectionInputs() {
    Reader r(lines_, kSectionInputsFirstLine);
    sectionInputLines(app_.form<section::Form7>(), r);
}

void ProjectReader::bars(const std::function<bool(int)>& choosing) {
    Reader r(lines_, kBarsFirstLine);
    r.chooseOnly(choosing);
    barLines(app_.form<section::Form7>(), r);
}

void ProjectReader::sectionRows() {
    Reader r(lines_, kSectionRowsFirstLine);
    sectionRowLines(app_.form<section::Form7>(), r);
}

std::optional<int> ProjectReader::bar(int position) const {
    try {
        const int index = wholeNumber(lines_.at(kBarsFirstLine + static_cast<std::size_t>(position)));
        if (index >= -1 && index < section::kBarKindCount) return index;
    } catch (const platform::CalcError&) {}
    return std::nullopt;
}

int ProjectReader::deltaDerivedFlag() const {
    try {
        return platform::readWholeNumber(lines_.at(kProjectFileCoreLines - 1)) == 1 ? 1 : 0;
    } catch (const platform::CalcError&) {
        return 0;
    }
}

}  // namespace app
