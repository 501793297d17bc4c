#pragma once

#include <optional>
#include <string>

#include "platform/box_rules.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/handler.h"
#include "platform/input_check.h"
#include "records/section_design.h"

namespace app {
class Workspace;
}

namespace section {

// A cover as the section screen shows it: the shortest text that reads back as the cover, 0 without
// a sign.
std::string coverCaption(float cover);

// The rebar-cover dialog: the cover of the bars, in mm from the concrete surface to the bar surface,
// of each member of the wall. OK stores the covers, shows them on the section screen and reruns the
// rows that have a bar, so their effective depths follow.
class Form22 : public platform::Form {
public:
    explicit Form22(app::Workspace& app);

    platform::Label Label1{*this, "Label1", {120, 120, 1455, 195}, "鉄筋のかぶり厚さ"};
    platform::Label Label12{
        *this, "Label12", {120, 480, 3855, 195}, "コンクリート表面から鉄筋表面までの最小間隔"};
    platform::Label Label10{*this, "Label10", {720, 840, 2295, 195}, "土に接する部分：60mm以上"};
    platform::Label Label11{*this, "Label11", {720, 1140, 2295, 195}, "その他の部分　：40mm以上"};
    platform::Label Label2{*this, "Label2", {660, 1500, 795, 195}, "た て 壁"};
    platform::TextBox Text1{*this, "Text1", {1500, 1470, 615, 270}};
    platform::Label Label6{*this, "Label6", {2160, 1500, 315, 195}, "mm"};
    platform::Label Label3{*this, "Label3", {660, 1860, 795, 195}, "かかと版"};
    platform::TextBox Text2{*this, "Text2", {1500, 1800, 615, 270}};
    platform::Label Label7{*this, "Label7", {2160, 1920, 315, 195}, "mm"};
    platform::Label Label4{*this, "Label4", {660, 2220, 795, 195}, "つま先版"};
    platform::TextBox text3{*this, "text3", {1500, 2190, 615, 270}};
    platform::Label Label8{*this, "Label8", {2160, 2250, 315, 195}, "mm"};
    platform::Label Label5{*this, "Label5", {660, 2580, 795, 195}, "突　起"};
    platform::TextBox text4{*this, "text4", {1500, 2550, 615, 270}};
    platform::Label Label9{*this, "Label9", {2160, 2610, 315, 195}, "mm"};
    platform::CommandButton cmd1{*this, "cmd1", {660, 3000, 1215, 375}, "ＯＫ"};
    platform::CommandButton cmd2{*this, "cmd2", {1980, 3000, 1215, 375}, "キャンセル"};

    // Shows the line of a member that the wall has and hides the line of one it lacks: the box and
    // its unit go, the caption greys.
    void showMember(platform::Label& caption, platform::TextBox& box, platform::Label& unit, bool present);

    // The checks of OK in their order: each shown box filled with a number, then each cover not
    // negative and thinner than its member. The first input refused, with nothing touched.
    std::optional<platform::Refusal> okRefusal();
    // The covers the box of the position's member takes: 0 up to the thinnest of the member's
    // positions the wall has.
    platform::Range coverRange(DesignPosition position) const;

    HANDLER(cmd1, Click);
    HANDLER(cmd2, Click);

private:
    // The next shown box of the chain after `from`, else OK.
    platform::Control& nextShown(std::initializer_list<platform::TextBox*> after);

    app::Workspace& app_;

    // The stem box holds long texts: a double click keeps more of its head.
    platform::BoxRules boxRules_{{
        // box  caret  Enter moves to                                             withdraws
        {Text1,
         30,
         [this]() -> platform::Control& {
             return nextShown({&Text2, &text3, &text4});
         },
         {}},
        {Text2,
         10,
         [this]() -> platform::Control& {
             return nextShown({&text3, &text4});
         },
         {}},
        {text3, 10, [this]() -> platform::Control& { return nextShown({&text4}); }, {}},
        {text4, 10, cmd1, {}},
    }};
};

}  // namespace section
