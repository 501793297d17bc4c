#include "app/project_file.h"

#include "app/application.h"
#include "conditions/form25.h"
#include "conditions/form3.h"
#include "platform/controls.h"
#include "platform/number_text.h"
#include "section/form22.h"
#include "section/form7.h"
#include "stability/form14.h"
#include "stability/form19.h"
#include "stability/form21.h"
#include "stability/form26.h"
#include "stability/form4.h"

namespace app {
namespace {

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

class Writer {
public:
    void text(const platform::TextBox& box) { add(box, box.text()); }
    void text(const platform::ComboBox& combo) { add(combo, combo.text()); }
    void caption(const platform::Label& label) { add(label, label.caption()); }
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

}  // namespace

ProjectFile projectFile(Application& app) {
    Writer w;
    withForm<conditions::Form3>(app, [&](conditions::Form3& f) {
        w.option(f.opt_T);
        w.option(f.opt_D);
        w.text(f.Text1);
        w.text(f.Text2);
        w.text(f.cbo1);
        w.text(f.cbo2);
        for (const platform::TextBox* box :
             {&f.text3, &f.text4, &f.Text5, &f.Text6, &f.Text7, &f.Text8, &f.Text9, &f.Text10, &f.Text11,
              &f.Text12, &f.Text13, &f.Text14, &f.Text15}) {
            w.text(*box);
        }
        for (const platform::OptionButton* o :
             {&f.opt1, &f.opt2, &f.opt3, &f.opt4, &f.opt5, &f.opt6, &f.opt7, &f.opt8}) {
            w.option(*o);
        }
    });
    withForm<stability::Form4>(app, [&](stability::Form4& f) {
        for (const platform::TextBox* box :
             {&f.Text1, &f.Text2, &f.text3, &f.text4, &f.Text5, &f.Text6, &f.Text7, &f.Text9, &f.Text10,
              &f.Text11, &f.Text12, &f.Text13, &f.Text14, &f.Text15, &f.Text16, &f.Text17, &f.Text18,
              &f.Text19}) {
            w.text(*box);
        }
        for (const platform::Label* label :
             {&f.Label26, &f.Label27, &f.Label28, &f.Label30, &f.Label31, &f.Label32, &f.Label33, &f.Label34,
              &f.Label35, &f.Label36, &f.Label38, &f.Label39, &f.Label40, &f.Label46, &f.Label47, &f.Label48,
              &f.Label50, &f.Label51, &f.Label52}) {
            w.caption(*label);
        }
        for (const platform::OptionButton* o : {&f.opt1, &f.opt2, &f.opt3, &f.opt4, &f.opt5, &f.opt6})
            w.option(*o);
        w.check(f.chk1);
        w.check(f.chk_F);
        w.caption(f.Label53);
        w.caption(f.Label54);
        for (const platform::Line* line : {&f.Line36, &f.Line42, &f.Line46, &f.Line51, &f.Line52})
            w.visible(*line);
    });
    withForm<stability::Form19>(app, [&](stability::Form19& f) {
        w.text(f.txt1);
        w.text(f.txt2);
        w.text(f.txt3);
        w.check(f.chk1);
    });
    withForm<conditions::Form25>(app, [&](conditions::Form25& f) {
        w.option(f.opt_K1);
        w.option(f.opt_K2);
        w.option(f.opt_D1);
        w.text(f.Text1);
        w.text(f.Text2);
        w.option(f.opt_A);
        w.option(f.opt_B);
        w.option(f.opt_C);
    });
    withForm<stability::Form14>(app, [&](stability::Form14& f) {
        for (const platform::OptionButton* o : {&f.opt1, &f.opt2, &f.opt3, &f.opt4, &f.opt5, &f.opt6})
            w.option(*o);
    });
    withForm<stability::Form21>(app, [&](stability::Form21& f) {
        for (const platform::OptionButton* o :
             {&f.opt1, &f.opt2, &f.opt3, &f.opt4, &f.opt5, &f.opt6, &f.opt7, &f.opt8, &f.opt9, &f.opt10}) {
            w.option(*o);
        }
        w.check(f.chk1);
        w.text(f.txt1);
        w.caption(f.lbl2);
        w.caption(f.lbl3);
    });
    withForm<section::Form22>(app, [&](section::Form22& f) {
        for (const platform::TextBox* t : {&f.Text1, &f.Text2, &f.text3, &f.text4}) w.text(*t);
    });
    withForm<section::Form7>(app, [&](section::Form7& f) {
        w.check(f.chk_1);
        w.check(f.chk_2);
        w.text(f.txt_1);
        w.option(f.opt1);
        w.option(f.opt2);
        w.text(f.Text7);
        for (const platform::ComboBox* c :
             {&f.Combo1, &f.Combo2, &f.Combo3, &f.Combo4, &f.Combo5, &f.Combo6, &f.Combo7}) {
            w.listIndex(*c);
        }
        for (const platform::Label* l :
             {&f.Label28, &f.Label29, &f.Label30, &f.Label31, &f.Label32, &f.Label33, &f.Label34}) {
            w.caption(*l);
        }
        for (const platform::TextBox* box :
             {&f.Text1, &f.Text2, &f.text3, &f.text4, &f.Text5, &f.Text6, &f.Text_t1}) {
            w.text(*box);
        }
        for (const platform::Label* l :
             {&f.lbl_r1, &f.lbl_r2, &f.lbl_r3, &f.lbl_r4, &f.lbl_r5, &f.lbl_r6, &f.lbl_r7}) {
            w.caption(*l);
        }
        for (const platform::Label* l :
             {&f.lbl1,  &f.lbl2,  &f.lbl3,  &f.lbl4,   &f.lbl5,   &f.lbl6,   &f.lbl7,
              &f.lbl8,  &f.lbl9,  &f.lbl10, &f.lbl11,  &f.lbl12,  &f.lbl13,  &f.lbl14,
              &f.lbl15, &f.lbl16, &f.lbl17, &f.lbl18,  &f.lbl19,  &f.lbl20,  &f.lbl21,
              &f.lbl22, &f.lbl23, &f.lbl24, &f.lbl_t1, &f.lbl_t2, &f.lbl_t3, &f.lbl_t4}) {
            w.caption(*l);
        }
        w.check(f.chk1);
    });
    const auto& flag = app.design.deltaDerivedFlag;
    w.line("deltaDerivedFlag", flag ? platform::printForm(static_cast<long long>(*flag)) : std::string());
    // The road-standard key dialog after line 179, so readers that stop there read the file unchanged.
    withForm<stability::Form26>(app, [&](stability::Form26& f) {
        w.text(f.txt1);
        w.text(f.txt2);
        w.text(f.txt3);
        w.check(f.chk1);
    });
    return w.file;
}

}  // namespace app
