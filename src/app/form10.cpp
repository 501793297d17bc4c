/*
 * Builds the three ruled reference tables for this reference window from fixed column edges, row
 * edges and cell texts. Each table gets its layout as the window is constructed. Each table has
 * one more edge than it has cells, so 5 column edges and 6 row edges give the 4 by 5 land table.
 */
#include "app/form10.h"

namespace app {
namespace {

TableSpec landTable() {
    return {{120, 1620, 3920, 5620, 7520},
            {420, 720, 1020, 1320, 1620, 1920},
            {
                {{"土      質"}, {"単位体積重量(γ)(kN/m3)"}, {"主動土圧係数(KA)"}, {"底盤の摩擦係数(μ)"}},
                {{"岩又は岩屑"}, {"---"}, {"---"}, {"0.5"}},
                {{"砂利又は砂"}, {"18"}, {"0.35"}, {"0.5"}},
                {{"砂  質  土"}, {"17"}, {"0.40"}, {"0.4"}},
                {{"シルト、粘土"}, {"16"}, {"0.50"}, {"0.3"}},
            }};
}

// The values keep their leading blanks: in the fixed-advance face they line the digits up.
TableSpec buildingTable() {
    // The rows start at 2550, below Label2, which ends at 2250 + 240 = 2490. The 12 row edges give
    // 11 rows: one heading and ten kinds of ground.
    return {{120, 1820, 4020},
            {2550, 2850, 3150, 3450, 3750, 4050, 4350, 4650, 4950, 5250, 5550, 5850},
            {
                {{"地　    盤"}, {"長期許容応力度(kN/m2)"}},
                {{"岩　    盤"}, {"1000"}},
                {{"固結した砂"}, {" 500"}},
                {{"土  丹  盤"}, {" 300"}},
                {{"密実な礫層"}, {" 300"}},
                {{"密実な砂質地盤"}, {" 200"}},
                {{"砂 質 地 盤"}, {"  50"}},
                {{"堅い粘土質地盤"}, {" 100"}},
                {{"粘土質地盤"}, {"  20"}},
                {{"堅いローム層"}, {" 100"}},
                {{"ロ ー ム 層"}, {"  50"}},
            }};
}

// The two longest soil names are set on two lines, in taller rows.
TableSpec foundationTable() {
    // The columns start at 4380, level with Label3. Rows 3 and 5 are 510 tall (3150 to 3660 and
    // 3960 to 4470) instead of 300, to hold their two-line names.
    return {{4380, 6720, 8400, 10680},
            {2550, 2850, 3150, 3660, 3960, 4470, 4770},
            {
                {{"裏 込 土 の 種 類"}, {"内部摩擦角(φ)(ﾟ)"}, {"単位体積重量(γ)(kN/m3)"}},
                {{"きれいな砂又は砂利"}, {"35"}, {"18.0"}},
                {{"シルト又は粘土を含む\n透水性の低い砂質土 "}, {"30"}, {"18.0"}},
                {{"粘土を多量に含む砂質土"}, {"24"}, {"17.5"}},
                {{"軟質な有機質シルト\n又はシルト質粘土"}, {" 0"}, {"16.0"}},
                {{"硬  質  粘  土"}, {" 0"}, {"17.0"}},
            }};
}

}  // namespace

// The tables are built in declaration order, each after the label above it.
Form10::Form10(Application& app)
    : ReferenceWindow(app, "Form10", 10920, 7350, {9480, 6840, 1200, 375}),
      tblLand(*this, "tblLand", landTable()),
      tblBuilding(*this, "tblBuilding", buildingTable()),
      tblFoundation(*this, "tblFoundation", foundationTable()) {}

}  // namespace app
