#pragma once

#include "app/reference_window.h"
#include "app/table_layout.h"

namespace app {

// Reference tables of the residential-land standard, the building standard law and the building
// foundation design guide.
class Form10 : public ReferenceWindow {
public:
    explicit Form10(Application& app);

    platform::Label Label1{*this, "Label1", {120, 120, 7400, 240}, "◎ 宅地造成及び特定盛土等規制法"};
    RuledTable tblLand;

    platform::Label Label2{*this, "Label2", {120, 2250, 3900, 240}, "◎ 建築基準法(短期は長期の２倍)"};
    RuledTable tblBuilding;

    platform::Label Label3{*this, "Label3", {4380, 2250, 6300, 240}, "◎ 建築基礎構造設計指針"};
    RuledTable tblFoundation;
};

}  // namespace app
