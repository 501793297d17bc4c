#pragma once

#include "app/reference_window.h"
#include "app/table_layout.h"

namespace app {

// Reference tables of the road-earthwork standard: backfill, unit weights and seismic coefficients
// on the left; bearing of the supporting ground and base friction on the right.
class Form9 : public ReferenceWindow {
public:
    explicit Form9(Application& app);

    platform::Label Label1{*this, "Label1", {120, 120, 4700, 240}, "◎ 道路土工－擁壁工指針"};

    platform::Label Label2{*this, "Label2", {120, 450, 4700, 240}, "裏込め土のせん断定数"};
    RuledTable tblShear;
    // The notes run wider than the table above them, up to the right-hand column.
    platform::Label Label3{
        *this, "Label3", {120, 2010, 5100, 240}, "・きれいな砂は礫質土の値を用いてもよい。"};
    platform::Label Label4{
        *this, "Label4", {120, 2250, 5100, 240}, "・土質定数をこの表から推測する場合、粘着力Ｃを無視する。"};
    platform::Label Label5{*this, "Label5", {120, 2490, 4700, 240}, "壁面摩擦角　δ=2φ/3"};

    platform::Label Label6{*this, "Label6", {120, 2850, 3000, 240}, "土の単位体積重量"};
    platform::Label Label7{*this, "Label7", {3120, 2850, 1700, 240}, "( kN/m3 )"};
    RuledTable tblUnitWeight;

    platform::Label Label8{*this, "Label8", {120, 5550, 4700, 240}, "設計水平震度の標準値(Kho)"};
    RuledTable tblSeismic;

    platform::Label Label9{*this, "Label9", {5280, 450, 5520, 240}, "支持地盤の種類と許容支持力度（常時値）"};
    RuledTable tblBearing;

    platform::Label Label10{
        *this, "Label10", {5280, 4590, 5520, 240}, "基礎底面と地盤との間の摩擦係数と付着力"};
    RuledTable tblFriction;
};

}  // namespace app
