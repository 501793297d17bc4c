// The allowable stresses and values in use that HENSUU derives from the boxes of the screen.

#include <gtest/gtest.h>

#include "platform/calc_error.h"
#include "support/conditions_screen.h"

namespace {

using conditionstest::Screen;
using platform::input::click;

// Residential standard with Fc 24: long compression is 24/3 = 8 and short is 16. The expected
// numbers take the smaller of two candidates: for shear, Fc/30 = 0.8 against 0.49 + Fc/100 = 0.73;
// for bond, Fc/15 = 1.6 against 0.9 + 2·Fc/75 = 1.54. Each short-term value is twice the long one.
TEST(AllowableStresses, ResidentialLandFc24) {
    Screen s;
    click(s.form3.opt_T);
    Screen::retype(s.form3.Text2, "24");
    s.form3.HENSUU();
    const auto& d = s.design();
    EXPECT_FLOAT_EQ(d.concreteDesignStrength, 24);
    EXPECT_FLOAT_EQ(d.allowableConcreteCompressionLong, 8);
    EXPECT_FLOAT_EQ(d.allowableConcreteCompressionShort, 16);
    EXPECT_FLOAT_EQ(d.concreteShearCandidates[0], 0.8f);
    EXPECT_FLOAT_EQ(d.concreteShearCandidates[1], 0.73f);
    EXPECT_FLOAT_EQ(d.allowableConcreteShearLong, 0.73f);
    EXPECT_FLOAT_EQ(d.allowableConcreteShearShort, 1.46f);
    EXPECT_FLOAT_EQ(d.bondStressCandidates[0], 1.6f);
    EXPECT_FLOAT_EQ(d.bondStressCandidates[1], 1.54f);
    EXPECT_FLOAT_EQ(d.allowableBondStressLong, 1.54f);
    EXPECT_FLOAT_EQ(d.allowableBondStressShort, 3.08f);
    // The normal case uses the long-term values.
    EXPECT_FLOAT_EQ(d.allowableConcreteCompression, 8);
    EXPECT_FLOAT_EQ(d.allowableConcreteShear, 0.73f);
    EXPECT_FLOAT_EQ(d.allowableBondStress, 1.54f);
}

// Where the two candidates meet and below: Fc / 30 and Fc / 15 govern the weaker concretes.
TEST(AllowableStresses, ResidentialCandidatesCross) {
    struct Row {
        const char* fc;
        float shear, bond;
    };
    // At 22.5 the second candidates govern: 0.49 + 0.225 = 0.715 against 0.75, and 0.9 + 0.6 =
    // 1.5, which equals 22.5/15. At 21 both pairs meet at 0.7 and 1.4. At 30 the second ones
    // govern again, at 0.79 and 1.7. EXPECT_NEAR absorbs the float rounding of these sums.
    for (const Row& r :
         {Row{"21", 0.7f, 1.4f}, Row{"22.5", 0.715f, 1.5f}, Row{"18", 0.6f, 1.2f}, Row{"30", 0.79f, 1.7f}}) {
        SCOPED_TRACE(r.fc);
        Screen s;
        click(s.form3.opt_T);
        Screen::retype(s.form3.Text2, r.fc);
        s.form3.HENSUU();
        EXPECT_NEAR(s.design().allowableConcreteShearLong, r.shear, 1e-6);
        EXPECT_NEAR(s.design().allowableBondStressLong, r.bond, 1e-6);
    }
}

TEST(AllowableStresses, RoadEarthworkBands) {
    struct Row {
        const char* sck;
        float shear, bond;
    };
    // The road standard (opt_D) steps by band. Shear is 0.22, 0.23, 0.24 and 0.25, and bond is
    // 1.4, 1.6, 1.7 and 1.8, from 21, 24, 27 and 30 up. Each band's first value and a value just
    // below the next band pin the edges. Short-term shear, bond, compression and bearing are 1.5
    // times long, so a bearing of 300 gives 450.
    for (const Row& r :
         {Row{"21", 0.22f, 1.4f}, Row{"23.9", 0.22f, 1.4f}, Row{"24", 0.23f, 1.6f}, Row{"26.99", 0.23f, 1.6f},
          Row{"27", 0.24f, 1.7f}, Row{"29.9", 0.24f, 1.7f}, Row{"30", 0.25f, 1.8f}, Row{"45", 0.25f, 1.8f}}) {
        SCOPED_TRACE(r.sck);
        Screen s;
        click(s.form3.opt_D);
        Screen::retype(s.form3.Text2, r.sck);
        Screen::retype(s.form3.text4, "300");
        s.form3.HENSUU();
        const auto& d = s.design();
        EXPECT_FLOAT_EQ(d.allowableConcreteShearLong, r.shear);
        EXPECT_FLOAT_EQ(d.allowableBondStressLong, r.bond);
        EXPECT_FLOAT_EQ(d.allowableConcreteShearShort, float(1.5 * r.shear));
        EXPECT_FLOAT_EQ(d.allowableBondStressShort, float(1.5 * r.bond));
        EXPECT_FLOAT_EQ(d.allowableConcreteCompressionShort, float(1.5 * d.allowableConcreteCompressionLong));
        EXPECT_FLOAT_EQ(d.allowableBearingShort, 450);
    }
}

TEST(AllowableStresses, RoadSigma24ShortTerm) {
    Screen s;
    click(s.form3.opt_D);
    Screen::retype(s.form3.Text2, "24");
    s.form3.HENSUU();
    // Only Text2 is typed here. Short shear is 0.345 = 1.5 × 0.23 and short bond is 2.4 = 1.5 ×
    // 1.6, while compression is 8 long and 12 short.
    EXPECT_FLOAT_EQ(s.design().allowableConcreteShearShort, 0.345f);
    EXPECT_FLOAT_EQ(s.design().allowableBondStressShort, 2.4f);
    EXPECT_FLOAT_EQ(s.design().allowableConcreteCompressionLong, 8);
    EXPECT_FLOAT_EQ(s.design().allowableConcreteCompressionShort, 12);
}

// Below 21 no band applies: the previous derivation's values stand (0 after start-up).
TEST(AllowableStresses, RoadBelowTheBandsKeepsThePreviousValues) {
    Screen s;
    click(s.form3.opt_D);
    Screen::retype(s.form3.Text2, "18");
    s.form3.HENSUU();
    // Below the bands, shear and bond are not written, so they keep the zero of a fresh record.
    // Compression is still derived: 18/3 = 6.
    EXPECT_EQ(s.design().allowableConcreteShearLong, 0);
    EXPECT_EQ(s.design().allowableBondStressLong, 0);
    EXPECT_FLOAT_EQ(s.design().allowableConcreteCompressionLong, 6);

    // A run at 24 writes 0.23, 1.6 and 0.345, and the following run at 18 leaves them in place.
    // The result at 18 therefore depends on the derivation before it.
    Screen::retype(s.form3.Text2, "24");
    s.form3.HENSUU();
    Screen::retype(s.form3.Text2, "18");
    s.form3.HENSUU();
    EXPECT_FLOAT_EQ(s.design().allowableConcreteShearLong, 0.23f);
    EXPECT_FLOAT_EQ(s.design().allowableBondStressLong, 1.6f);
    EXPECT_FLOAT_EQ(s.design().allowableConcreteShearShort, 0.345f);
}

// The residential short-term bearing is twice fe for a medium and three times for a large earthquake.
TEST(AllowableStresses, ResidentialBearingAroundKh025) {
    struct Row {
        const char* kh;
        float shortTerm;
    };
    // Kh 0.25 is the first value that gives three times fe (300 from 100); 0.2499 and 0 give twice
    // fe (200). In the seismic case allowableBearing takes the short-term value.
    for (const Row& r : {Row{"0.2499", 200}, Row{"0.25", 300}, Row{"0.3", 300}, Row{"0", 200}}) {
        SCOPED_TRACE(r.kh);
        Screen s;
        click(s.form3.opt_T);
        Screen::retype(s.form3.text4, "100");
        s.seismicCase();
        s.seismicCoefficients(&conditions::Form25::opt_K1, r.kh);
        s.form3.HENSUU();
        EXPECT_FLOAT_EQ(s.design().allowableBearingShort, r.shortTerm);
        EXPECT_FLOAT_EQ(s.design().allowableBearing, r.shortTerm);
        // The normal case uses fe whatever Kh is: the case option set from code keeps Kh, which the
        // "常時" button would have cleared.
        s.form3.opt3.setValue(true);
        s.form3.HENSUU();
        EXPECT_EQ(s.design().horizontalSeismicCoefficient, std::stof(r.kh));
        EXPECT_FLOAT_EQ(s.design().allowableBearing, 100);
    }
}

// "常時" sets Kh to 0, so back in the seismic case the short-term bearing is twice fe until the
// dialog's OK sets Kh again.
TEST(AllowableStresses, NormalCaseButtonMakesTheNextEarthquakeMedium) {
    Screen s;
    click(s.form3.opt_T);
    Screen::retype(s.form3.text4, "100");
    s.seismicCase();
    s.seismicCoefficients(&conditions::Form25::opt_K1, "0.3");
    s.form3.HENSUU();
    EXPECT_FLOAT_EQ(s.design().allowableBearingShort, 300);
    // normalCase sets Kh to 0. Switching back to the seismic case without the dialog leaves it at
    // 0, so the bearing falls to 2 × 100.
    s.normalCase();
    s.seismicCase();
    s.form3.HENSUU();
    EXPECT_FLOAT_EQ(s.design().allowableBearingShort, 200);
    EXPECT_FLOAT_EQ(s.design().allowableBearing, 200);
    s.seismicCoefficients(&conditions::Form25::opt_K1, "0.3");
    s.form3.HENSUU();
    EXPECT_FLOAT_EQ(s.design().allowableBearing, 300);
}

TEST(AllowableStresses, ValuesInUseFollowTheCase) {
    Screen s;
    click(s.form3.opt_T);
    Screen::retype(s.form3.Text2, "24");
    Screen::retype(s.form3.text3, "195");
    Screen::retype(s.form3.text4, "150");
    s.form3.HENSUU();
    const auto& d = s.design();
    // In the normal case the values in use are the long-term boxes as typed: steel 195 and bearing
    // 150.
    EXPECT_FLOAT_EQ(d.allowableSteelStress, 195);
    EXPECT_FLOAT_EQ(d.allowableBearing, 150);

    s.seismicCase();
    Screen::retype(s.form3.Text13, "295");
    s.form3.HENSUU();
    // d is a reference into the record, so it shows the result of the second HENSUU. In the
    // seismic case steel uses Text13's 295, and compression, shear and bond are the short values
    // for Fc 24 (16, 1.46 and 3.08).
    EXPECT_FLOAT_EQ(d.allowableSteelStressLong, 195);
    EXPECT_FLOAT_EQ(d.allowableSteelStressShort, 295);
    EXPECT_FLOAT_EQ(d.allowableSteelStress, 295);
    EXPECT_FLOAT_EQ(d.allowableConcreteCompression, 16);
    EXPECT_FLOAT_EQ(d.allowableConcreteShear, 1.46f);
    EXPECT_FLOAT_EQ(d.allowableBondStress, 3.08f);
    EXPECT_FLOAT_EQ(d.allowableBearing, 300);  // Kh 0 until the dialog sets it: medium earthquake
}

// Switching the standard changes nothing in the record until HENSUU runs again.
TEST(AllowableStresses, StandardTakesEffectOnlyWhenReadAgain) {
    Screen s;
    click(s.form3.opt_T);
    Screen::retype(s.form3.Text2, "24");
    s.form3.HENSUU();
    click(s.form3.opt_D);
    // Clicking opt_D leaves the residential 0.73 in place. Only the next HENSUU brings the road
    // band's 0.23 for 24.
    EXPECT_FLOAT_EQ(s.design().allowableConcreteShearLong, 0.73f);
    s.form3.HENSUU();
    EXPECT_FLOAT_EQ(s.design().allowableConcreteShearLong, 0.23f);
}

TEST(AllowableStresses, WithoutAStandardNothingIsDerived) {
    Screen s;
    Screen::retype(s.form3.Text2, "24");
    Screen::retype(s.form3.text3, "195");
    s.form3.HENSUU();
    // With neither standard chosen the boxes are still read: Fc is 24 and the steel's 195 reaches
    // allowableSteelStress. No allowable stress is derived, though, so compression stays 0.
    EXPECT_FLOAT_EQ(s.design().concreteDesignStrength, 24);
    EXPECT_EQ(s.design().allowableConcreteCompressionLong, 0);
    EXPECT_FLOAT_EQ(s.design().allowableSteelStress, 195);
}

// Every box is read with the leading-numeric conversion into its own field.
TEST(AllowableStresses, ReadsEveryBoxAsTyped) {
    Screen s;
    auto& f = s.form3;
    click(f.opt_T);
    Screen::retype(f.Text1, "東京都　某所");
    // Text is read as far as it forms a number: "24N/mm2" gives 24, "1e2" gives 100 with its
    // exponent, "35度" gives 35, and empty boxes give 0.
    Screen::retype(f.Text2, "24N/mm2");
    Screen::retype(f.text3, "195");
    Screen::retype(f.text4, "1e2");
    Screen::retype(f.Text5, "18");
    Screen::retype(f.Text6, "24.5");
    f.cbo1.setText("砂質土");
    f.cbo2.setText("粘土");
    Screen::retype(f.Text7, "10");
    Screen::retype(f.Text8, "30");
    Screen::retype(f.Text10, "20");
    Screen::retype(f.Text12, "15");
    Screen::retype(f.Text11, "35度");
    Screen::retype(f.Text9, "0.6");
    Screen::retype(f.Text14, "");
    Screen::retype(f.Text15, "");
    f.HENSUU();
    const auto& d = s.design();
    // Text boxes and combo texts are copied into their string fields as they stand, full-width
    // space included.
    EXPECT_EQ(d.constructionSite, "東京都　某所");
    EXPECT_EQ(d.backfillSoilKind, "砂質土");
    EXPECT_EQ(d.foundationSoilKind, "粘土");
    EXPECT_FLOAT_EQ(d.concreteDesignStrength, 24);
    EXPECT_FLOAT_EQ(d.allowableSteelStressLong, 195);
    EXPECT_FLOAT_EQ(d.allowableBearingLong, 100);
    EXPECT_FLOAT_EQ(d.soilUnitWeight, 18);
    EXPECT_FLOAT_EQ(d.concreteUnitWeight, 24.5f);
    EXPECT_FLOAT_EQ(d.backSlopeAngle, 10);
    EXPECT_FLOAT_EQ(d.backfillFrictionAngle, 30);
    // Text10 feeds the stability wall friction angle and Text12 the section one. Text11 is the
    // foundation's friction angle and Text9 the base friction coefficient.
    EXPECT_FLOAT_EQ(d.stabilityWallFrictionAngle, 20);
    EXPECT_FLOAT_EQ(d.sectionWallFrictionAngle, 15);
    EXPECT_FLOAT_EQ(d.foundationFrictionAngle, 35);
    EXPECT_FLOAT_EQ(d.baseFrictionCoefficient, 0.6f);
    EXPECT_EQ(d.foundationCohesion, 0);
    EXPECT_EQ(d.activePressureCoefficient, 0);
    EXPECT_EQ(d.virtualBackFaceAngle, 0);
}

// A number beyond a 4-byte field is the calculation message naming the box, not an infinity in the
// record.
TEST(AllowableStresses, ANumberTooLargeForItsFieldFailsNamingTheBox) {
    using conditions::Form3;
    // Each row names a box by member pointer, says whether the road standard is chosen, and gives
    // the quantity the failure must name. text4 and Text8 carry different names under the road
    // standard.
    struct Row {
        platform::TextBox Form3::*box;
        bool road;
        const char* name;
    };
    const Row rows[] = {
        {&Form3::Text2, false, "コンクリートの設計基準強度"},
        {&Form3::text3, false, "鉄筋の許容引張応力度（長期）"},
        {&Form3::Text13, false, "鉄筋の許容引張応力度（短期）"},
        {&Form3::text4, false, "許容地耐力度（長期）"},
        {&Form3::text4, true, "地盤の許容支持力度（長期）"},
        {&Form3::Text5, false, "土の単位体積重量"},
        {&Form3::Text6, false, "鉄筋コンクリートの単位体積重量"},
        {&Form3::Text7, false, "地平面と水平面とのなす角度"},
        {&Form3::Text14, false, "基礎地盤の土の粘着力"},
        {&Form3::Text8, false, "背面土の内部摩擦角"},
        {&Form3::Text8, true, "背面土のせん断抵抗角"},
        {&Form3::Text11, false, "基礎地盤の内部摩擦角"},
        {&Form3::Text9, false, "底面の摩擦係数"},
        {&Form3::Text10, false, "安定計算時の壁面摩擦角"},
        {&Form3::Text12, false, "断面計算時の壁面摩擦角"},
        {&Form3::Text15, false, "主働土圧係数"},
    };
    for (const Row& r : rows) {
        // 1e39 is above the largest float but fits a double, while 1e400 is beyond a double as
        // well. Both must end HENSUU with a CalcError.
        for (const char* text : {"1e39", "1e400"}) {
            SCOPED_TRACE(std::string(r.name) + " " + text);
            Screen s;
            click(r.road ? s.form3.opt_D : s.form3.opt_T);
            (s.form3.*r.box).setText(text);
            try {
                s.form3.HENSUU();
                ADD_FAILURE() << "no throw";
            } catch (const platform::CalcError& e) {
                EXPECT_EQ(e.quantity(), r.name);
            }
        }
    }
}

// The person pressing "寸法の入力 >" reads which box holds the number.
TEST(AllowableStresses, TheMessageNamesTheBoxThatCouldNotBeRead) {
    Screen s;
    s.completeResidentialNormal();
    // Messages raised while completing the screen are taken first, so only the press of cmd3 is
    // checked.
    s.takeMessages();
    // 1e308 fits a double but not the float field, so the hand-over button shows the calculation
    // message with the quantity's name and a request to check the input.
    Screen::retype(s.form3.Text2, "1e308");
    click(s.form3.cmd3);
    EXPECT_EQ(s.takeMessages(),
              std::vector<std::string>{
                  "数値を計算できませんでした：コンクリートの設計基準強度\n入力した値を確認してください。"});
}

TEST(DesignConditionsRecord, StartsZeroedWithoutTheOptionalValues) {
    // A default-built record has its optional values empty, and its numbers and its eight Ka
    // formula terms at zero.
    conditions::DesignConditions d;
    EXPECT_FALSE(d.deltaDerivedFlag.has_value());
    EXPECT_FALSE(d.regionalCorrectionFactor.has_value());
    EXPECT_FALSE(d.baseHorizontalSeismicCoefficient.has_value());
    EXPECT_EQ(d.constructionSite, "");
    EXPECT_EQ(d.activePressureCoefficient, 0);
    EXPECT_EQ(d.kaFormulaTerms, (std::array<float, 8>{}));
}

}  // namespace
