#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/handler.h"

namespace app {
class Workspace;
}

namespace stability {

// A note on the earth pressure of the back surcharge, shown from the dimensions screen. It is only
// hidden by its button, never unloaded, so it keeps its place between two showings.
class Form23 : public platform::Form {
public:
    explicit Form23(app::Workspace& app);

    platform::Label Label1{*this, "Label1", {180, 120, 4680, 240}, "背面上載荷重の土圧について"};
    platform::Line Line1{*this, "Line1", 180, 420, 4860, 420};
    platform::Line Line2{*this, "Line2", 180, 1740, 4860, 1740};
    platform::Line Line3{*this, "Line3", 180, 420, 180, 1740};
    platform::Line Line4{*this, "Line4", 4860, 420, 4860, 1740};
    platform::Label Label2{
        *this, "Label2", {300, 540, 4500, 240}, "「宅地造成等規制法施行令の別表第二を用いる場合は、"};
    platform::Label Label3{
        *this, "Label3", {300, 810, 4500, 240}, "土圧係数に５KN/m2程度の積載荷重が含まれているこ"};
    platform::Label Label4{*this, "Label4", {300, 1080, 4500, 240}, "とに留意する。」"};
    platform::Label Label5{*this, "Label5", {780, 1380, 4020, 240}, "（宅地造成等規制法施行令の解説書より）"};
    platform::CommandButton cmd1{*this, "cmd1", {3660, 1830, 1200, 375}, "閉じる"};

    HANDLER(cmd1, Click);
    // Its frame's close box does what its button does: the note is hidden, never unloaded.
    void Form_QueryUnload(int& cancel, int unloadMode) override;
};

}  // namespace stability
