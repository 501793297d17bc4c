#pragma once

#include "platform/box_rules.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/handler.h"
#include "report/print_job.h"

namespace app {

class Application;

// The print-range dialog: which part of the report to print, the drawing added after the section
// pages, and page numbers from a first number. OK hides it and prints; the choices stay for the
// next print until Cancel or the close box unloads it.
class Form15 : public platform::Form {
public:
    explicit Form15(Application& app);

    platform::Frame Frame1{*this, "Frame1", {180, 120, 4335, 2595}, "印刷範囲の指定"};
    platform::OptionButton opt1{Frame1, "opt1", {240, 360, 1995, 195}, "設計条件"};
    platform::OptionButton opt2{Frame1, "opt2", {240, 720, 1995, 195}, "安定計算"};
    platform::OptionButton opt3{Frame1, "opt3", {240, 1080, 1095, 195}, "断面計算"};
    platform::CheckBox chk1{Frame1, "chk1", {1320, 1080, 1095, 195}, "略配筋図"};
    platform::OptionButton opt4{Frame1, "opt4", {240, 1440, 1935, 195}, "安定計算・断面計算"};
    platform::CheckBox chk2{Frame1, "chk2", {2220, 1440, 1095, 195}, "略配筋図"};
    platform::OptionButton opt5{Frame1, "opt5", {240, 1800, 2835, 180}, "設計条件・安定計算・断面計算"};
    platform::CheckBox chk3{Frame1, "chk3", {3120, 1800, 1095, 195}, "略配筋図"};
    platform::OptionButton opt6{Frame1, "opt6", {240, 2160, 1995, 195}, "略配筋図"};
    platform::CheckBox chk_P{*this, "chk_P", {1080, 2880, 2295, 240}, "ページ番号を付ける"};
    platform::Label lbl1{*this, "lbl1", {1320, 3240, 1515, 195}, "最初のページ番号"};
    platform::TextBox txt_P{*this, "txt_P", {2880, 3360, 555, 270}};
    platform::Label lbl2{*this, "lbl2", {1320, 3480, 1515, 195}, "(数字を入力)"};
    platform::CommandButton cmd1{*this, "cmd1", {1020, 3840, 1215, 375}, "ＯＫ"};
    platform::CommandButton cmd2{*this, "cmd2", {2340, 3840, 1215, 375}, "キャンセル"};

    // The range, add-on and numbering as they stand, for the print job.
    report::PrintChoices choices() const;

    // Each range keeps at most its own drawing add-on enabled; the others are cleared.
    HANDLER(opt1, Click);
    HANDLER(opt2, Click);
    HANDLER(opt3, Click);
    HANDLER(opt4, Click);
    HANDLER(opt5, Click);
    HANDLER(opt6, Click);
    HANDLER(chk_P, Click);
    HANDLER(cmd1, Click);
    HANDLER(cmd2, Click);

private:
    // Enables the add-on of the chosen range (keeping its tick) and clears and disables the others;
    // nullptr: the range has none.
    void addOnOnly(platform::CheckBox* keep);
    // The chosen range prints the section chapter or the drawing.
    bool needsSection() const;

    Application& app_;

    platform::BoxRules boxRules_{{
        // box  caret  Enter moves to  withdraws
        {txt_P, 10, cmd1, {}},
    }};
};

}  // namespace app
