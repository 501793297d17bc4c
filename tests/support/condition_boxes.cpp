/*
 * Lists what the tests expect of each design-conditions input box: the Form3 member, its name, the
 * quantity a message names, the DesignConditions field it feeds and its project-file line. The
 * table is built once on first call and returned by reference, and conditionBox finds a row by
 * name.
 */
#include "support/condition_boxes.h"

#include <stdexcept>

namespace conditionstest {

const std::vector<ConditionBox>& conditionBoxes() {
    using F = conditions::Form3;
    using D = conditions::DesignConditions;
    static const std::vector<ConditionBox> boxes = {
        // box  name  quantity  field  file line
        {&F::Text1, "Text1", nullptr, &D::constructionSite, 3},
        {&F::Text2, "Text2", "コンクリートの設計基準強度", &D::concreteDesignStrength, 4},
        {&F::text3, "text3", "鉄筋の許容引張応力度（長期）", &D::allowableSteelStressLong, 7},
        {&F::Text13, "Text13", "鉄筋の許容引張応力度（短期）", &D::allowableSteelStressShort, 17},
        {&F::text4, "text4", "許容地耐力度（長期）", &D::allowableBearingLong, 8},
        {&F::Text5, "Text5", "土の単位体積重量", &D::soilUnitWeight, 9},
        {&F::Text6, "Text6", "鉄筋コンクリートの単位体積重量", &D::concreteUnitWeight, 10},
        {&F::Text7, "Text7", "地平面と水平面とのなす角度", &D::backSlopeAngle, 11},
        {&F::Text8, "Text8", "背面土の内部摩擦角", &D::backfillFrictionAngle, 12},
        {&F::Text10, "Text10", "安定計算時の壁面摩擦角", &D::stabilityWallFrictionAngle, 14},
        {&F::Text12, "Text12", "断面計算時の壁面摩擦角", &D::sectionWallFrictionAngle, 16},
        {&F::Text14, "Text14", "基礎地盤の土の粘着力", &D::foundationCohesion, 18},
        {&F::Text11, "Text11", "基礎地盤の内部摩擦角", &D::foundationFrictionAngle, 15},
        {&F::Text9, "Text9", "底面の摩擦係数", &D::baseFrictionCoefficient, 13},
        {&F::Text15, "Text15", "主働土圧係数", &D::activePressureCoefficient, 19},
    };
    return boxes;
}

const ConditionBox& conditionBox(std::string_view name) {
    for (const ConditionBox& b : conditionBoxes()) {
        // Names are unique and compared case-sensitively, so "Text3" finds nothing while "text3"
        // does; an unknown name throws invalid_argument carrying that name.
        if (b.name == name) return b;
    }
    throw std::invalid_argument(std::string(name));
}

}  // namespace conditionstest
