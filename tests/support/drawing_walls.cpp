#include "support/drawing_walls.h"

#include <stdexcept>

namespace drawingtest {

stability::WallGeometry wallOf(const Dimensions& d, const std::string& chapter) {
    stability::WallGeometry w;
    w.chapterNumber = chapter;
    w.exposedHeight = d.exposedHeight;
    w.embedmentDepth = d.embedmentDepth;
    w.stemTopAboveGround = d.stemTopAboveGround;
    w.stemTopWidth = d.stemTopWidth;
    w.stemBottomWidth = d.stemBottomWidth;
    w.frontBatter = d.frontBatter;
    w.heelLength = d.heelLength;
    w.toeLength = d.toeLength;
    w.slabThicknessAtStem = d.slabThicknessAtStem;
    w.heelEndThickness = d.heelEndThickness;
    w.toeEndThickness = d.toeEndThickness;
    w.haunchWidth = d.haunchWidth;
    w.haunchHeight = d.haunchHeight;
    w.baseWidth = d.stemBottomWidth + d.toeLength + d.heelLength;
    w.backBatter = d.stemBottomWidth - d.stemTopWidth - d.frontBatter;
    w.wallHeight = d.embedmentDepth + d.exposedHeight;
    w.stemRetainedHeight = w.wallHeight - d.slabThicknessAtStem;
    w.keyHeight = d.keyHeight;
    w.keyPosition = d.keyPosition;
    w.keyWidth = d.keyWidth;
    return w;
}

Drawing drawingOf(const Dimensions& d, const Bars& bars) {
    Drawing out;
    out.wall = wallOf(d);
    const Bar* all[7] = {&bars.a, &bars.b, &bars.c, &bars.d, &bars.e, &bars.f, &bars.g};
    const float covers[7] = {bars.stemCover, bars.stemCover, bars.heelCover, bars.heelCover,
                             bars.toeCover,  bars.toeCover,  bars.keyCover};
    for (int i = 0; i < 7; ++i) {
        out.section.barName[i] = all[i]->name;
        // The record's own copies differ from what was checked, so a drawing that read them shows.
        out.section.designSpacing[i] = all[i]->spacing + 1;
        out.section.coverThickness[i] = covers[i] + 1;
        out.choices.barKindIndex[i] = all[i]->kind;
        out.choices.designSpacing[i] = all[i]->spacing;
        out.choices.cover[i] = covers[i];
    }
    out.section.slabLoadMoment[section::kPositionC] = bars.heelLoad;
    out.section.slabReactionMoment[section::kPositionC] = bars.heelReaction;
    out.section.slabLoadMoment[section::kPositionE] = bars.toeLoad;
    out.section.slabReactionMoment[section::kPositionE] = bars.toeReaction;
    out.choices.singleLayerCheck = bars.singleLayerCheck;
    out.choices.pageWidth = kPageWidth;
    out.choices.pageHeight = kPageHeight;
    return out;
}

}  // namespace drawingtest

namespace drawingtest {

namespace {

// A wall with heel, toe, haunch and a key under the heel reaching past the heel's middle; the stem
// and heel change bars at their middles, the toe is pressed up by the ground.
Fixture heelToeKeyHaunch(const char* name, int layer) {
    Fixture f{name, {}, {}};
    f.dimensions = {2.5f, 0.8f, 0.2f, 0.3f, 0.5f, 0.1f, 1.6f, 0.9f,
                    0.5f, 0.4f, 0.4f, 0.2f, 0.2f, 0.4f, 2.0f, 0.4f};
    Bars& b = f.bars;
    b.a = {8, 250, "D22"};
    b.b = {12, 200, "D29"};
    b.c = {14, 200, "D32"};
    b.d = {10, 250, "D25"};
    b.e = {2, 250, "D13"};
    b.g = {20, 150, "D41"};
    b.stemCover = 50;
    b.heelCover = 70;
    b.toeCover = 60;
    b.keyCover = 80;
    b.heelLoad = 60;
    b.heelReaction = 20;
    b.toeLoad = 5;
    b.toeReaction = 30;
    b.singleLayerCheck = layer;
    return f;
}

// No heel, a long toe in tension at its bottom, a haunch typed all the same; the stem's two
// positions differ in spacing only.
Fixture noHeel(const char* name, int layer) {
    Fixture f{name, {}, {}};
    f.dimensions = {2.0f, 0.8f, 0.0f, 0.3f, 0.5f, 0.05f, 0.0f, 1.6f, 0.5f, 0.0f, 0.35f, 0.15f, 0.15f};
    Bars& b = f.bars;
    b.a = {2, 250, "D13"};
    b.b = {2, 200, "D13"};
    b.e = {8, 150, "D22"};
    b.f = {4, 300, "D16"};
    b.toeLoad = 10;
    b.toeReaction = 80;
    b.singleLayerCheck = layer;
    return f;
}

// A heel-only wall whose ground reaction outweighs the heel's load: main bars at the heel's bottom.
Fixture heelInTensionBelow(const char* name, int layer, bool key) {
    Fixture f{name, {}, {}};
    f.dimensions = {2.0f, 0.6f, 0.1f, 0.3f, 0.45f, 0.0f, 2.2f, 0.0f, 0.45f, 0.35f, 0.0f};
    if (key) {
        f.dimensions.keyHeight = 0.4f;
        f.dimensions.keyPosition = 0.5f;
        f.dimensions.keyWidth = 0.3f;
    }
    Bars& b = f.bars;
    b.a = {4, 250, "D16"};
    b.b = {4, 250, "D16"};
    b.c = {6, 200, "D19"};
    b.d = {4, 250, "D16"};
    b.g = {13, 200, "D29,D32"};
    b.heelCover = 70;
    b.heelLoad = 20;
    b.heelReaction = 70;
    b.singleLayerCheck = layer;
    return f;
}

std::vector<Fixture> makeFixtures() {
    std::vector<Fixture> out;
    out.push_back(heelToeKeyHaunch("double_heel_toe_key_haunch", 0));
    {
        // A key under the toe; both toe positions with their own bars, the toe's moments equal.
        Fixture f{"double_key_under_toe", {}, {}};
        f.dimensions = {3.0f, 1.0f,  0.3f,  0.35f, 0.6f, 0.15f, 1.2f, 1.2f,
                        0.6f, 0.45f, 0.45f, 0.0f,  0.0f, 0.5f,  0.5f, 0.4f};
        Bars& b = f.bars;
        b.a = {6, 250, "D19"};
        b.b = {6, 250, "D19"};
        b.c = {6, 250, "D19"};
        b.d = {6, 250, "D19"};
        b.e = {7, 200, "D19,D22"};
        b.f = {5, 250, "D16,D19"};
        b.g = {1, 300, "D10,D13"};
        b.toeCover = 70;
        b.heelLoad = 50;
        b.heelReaction = 10;
        b.toeLoad = 40;
        b.toeReaction = 40;
        out.push_back(f);
    }
    out.push_back(noHeel("double_no_heel", 0));
    out.push_back(heelInTensionBelow("double_heel_in_tension_below", 0, false));
    {
        // The worked toe: 1.0 m long, 0.4 m at the stem and 0.3 m at its end, base bottom 2.3 m
        // below the stem top, cover 60 mm; one bar throughout.
        Fixture f{"double_worked_toe", {}, {}};
        f.dimensions = {1.6f, 0.7f, 0.0f, 0.3f, 0.4f, 0.0f, 1.0f, 1.0f, 0.4f, 0.3f, 0.3f};
        Bars& b = f.bars;
        b.a = b.b = b.c = b.d = b.e = b.f = {4, 250, "D16"};
        b.toeLoad = 30;
        b.toeReaction = 10;
        b.heelLoad = 30;
        b.heelReaction = 10;
        out.push_back(f);
    }
    out.push_back(heelToeKeyHaunch("single_heel_toe_key_haunch", 1));
    out.push_back(noHeel("single_no_heel", 1));
    out.push_back(heelInTensionBelow("single_heel_in_tension_below_key", 1, true));
    return out;
}

}  // namespace

const std::vector<Fixture>& fixtures() {
    static const std::vector<Fixture> all = makeFixtures();
    return all;
}

const Fixture& fixture(const std::string& name) {
    for (const Fixture& f : fixtures())
        if (name == f.name) return f;
    throw std::out_of_range("no drawing fixture " + name);
}

}  // namespace drawingtest
