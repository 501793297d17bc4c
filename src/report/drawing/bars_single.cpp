// One layer of bars: each member's bar on its tension face, with its main bar label.

#include <string>

#include "report/drawing/clipped_target.h"
#include "report/drawing/drawing_kit.h"
#include "report/drawing/reinforcement_drawing.h"

namespace drawing {
namespace {

// Draws one bar per member, on its tension face, then the main bar labels. The face that the heel
// and toe bars take is fixed once in the constructor, from heelMainOnTop and toeMainOnTop.
class SingleLayer {
public:
    SingleLayer(Sheet& sheet, const Model& m, const section::SectionDesign& s, const DrawingChoices& ch)
        : sh_(sheet), m_(m), w_(m.w), s_(s), ch_(ch), heelTop_(heelMainOnTop(s)), toeTop_(toeMainOnTop(s)) {}

    void draw() {
        bars();
        stemLabels();
        if (m_.hasHeel()) heelLabels();
        if (m_.hasToe()) toeLabels();
        if (m_.hasKey()) keyLabel();
        if (m_.hasHaunch()) drawHaunchBar(sh_, m_, s_, ch_, heelMidY(), 1550);
    }

private:
    double c(Position p) const { return m_.c[p]; }
    double stemBarX() const { return m_.stemBackX - c(kA); }

    void bars() {
        const Point stemTop{m_.stemBackTopX - c(kA), 0.04};
        if (m_.hasHeel() && heelTop_) {
            // The stem bar turns into the heel bar under the heel's top face.
            const Point corner{stemBarX(), m_.slabTopY + c(kC)};
            sh_.line(stemTop, corner);
            sh_.line(corner, {m_.heelEndX - 0.06, m_.baseBottomY - w_.heelEndThickness + c(kC)});
        } else if (m_.hasHeel()) {
            // A heel in tension at its bottom: the stem bar runs down to the heel bar above the base bottom.
            const Point corner{stemBarX(), m_.baseBottomY - c(kC)};
            sh_.line(stemTop, corner);
            sh_.line(corner, {m_.heelEndX - 0.06, m_.baseBottomY - c(kC)});
        } else {
            sh_.line(stemTop, {stemBarX(), m_.baseBottomY - c(kE)});
        }
        // A toe in tension on top gets one sloping bar from the stem bar to 0.06 from the toe end.
        // A toe in tension at its bottom gets a bar along the base bottom. It also gets a stretch
        // on the stem bar's line, from the slab top at A's cover down to that bar.
        if (m_.hasToe() && toeTop_) {
            sh_.line({stemBarX(), m_.slabTopY + c(kE)}, {0.06, m_.baseBottomY - w_.toeEndThickness + c(kE)});
        } else if (m_.hasToe()) {
            sh_.line({stemBarX(), m_.baseBottomY - c(kE)}, {0.06, m_.baseBottomY - c(kE)});
            sh_.line({stemBarX(), m_.slabTopY + c(kA)}, {stemBarX(), m_.baseBottomY - c(kE)});
        }
        if (m_.hasKey()) {
            // The key bar reaches up to the slab's bottom bar above it, anchored in the slab.
            const double x = w_.keyPosition + c(kG);
            // Only a bottom-face main bar above x counts. The toe is tested first, then the heel,
            // so at x equal to the stem bar, where both ranges meet, the heel's cover wins. When
            // both members have their bars on top, -1 goes to keyBarTopY.
            double cover = -1;
            if (m_.hasToe() && !toeTop_ && x >= 0.06 && x <= stemBarX()) cover = c(kE);
            if (m_.hasHeel() && !heelTop_ && x >= stemBarX() && x <= m_.heelEndX - 0.06) cover = c(kC);
            sh_.line({x, keyBarTopY(m_, cover)}, {x, m_.baseBottomY + w_.keyHeight - c(kG)});
        }
    }

    void stemLabels() {
        const double topX = m_.stemBackTopX - c(kA);
        const double span = 0.04 + m_.slabTopY;
        const Point middle{(topX + stemBarX()) / 2, span / 2};
        if (!stemHasTwoLabels(s_, ch_)) {
            sh_.label(middle, {{2000, 0}}, {500, -200}, mainBarLabel(s_, ch_, kB, kA));
            return;
        }
        // Two stem labels go at a quarter and at three quarters of the height, each x moved by
        // that fraction of the back batter t2 − t1 − m1. With t2 0.5, t1 0.3 and m1 0.1 the batter
        // is 0.1, and the quarter point sits 0.025 from the top bar's x.
        const double batter = double(w_.stemBottomWidth) - w_.stemTopWidth - w_.frontBatter;
        sh_.leader(middle, {{-100, 0}});
        sh_.label({topX + batter / 4, span / 4}, {{2000, 0}}, {500, -200}, mainBarLabel(s_, ch_, kA, kA));
        sh_.label({topX + batter * 3 / 4, span * 3 / 4}, {{2000, 0}}, {500, -200},
                  mainBarLabel(s_, ch_, kB, kA));
    }

    // Midway along the heel's sloping top bar: halfway between its cover depth at the heel end and
    // its cover depth at the slab top.
    double heelMidY() const {
        return (m_.baseBottomY - w_.heelEndThickness + c(kC) + m_.slabTopY + c(kC)) / 2;
    }

    void heelLabels() {
        const bool two = heelHasTwoLabels(s_, ch_);
        const std::string mainC = mainBarLabel(s_, ch_, kC, kC);
        const std::string mainD = mainBarLabel(s_, ch_, kD, kC);
        // A heel in tension at its bottom leaves the placement to heelBottomLabels, with the
        // labels of C and D.
        if (!heelTop_) {
            heelBottomLabels(sh_, m_, two, mainC, mainC, mainD);
            return;
        }
        const Point middle{(m_.heelEndX - 0.06 + m_.stemBackX) / 2, heelMidY()};
        if (!two) {
            sh_.label(middle, {{0, -700}, {1550, -700}}, {50, -900}, mainC);
            return;
        }
        // Two labels follow the slope, at a quarter and at three quarters of the heel length. Each
        // y drops by that fraction of the change from tS to the heel end's thickness.
        const double drop = double(w_.slabThicknessAtStem) - w_.heelEndThickness;
        sh_.leader(middle, {{0, 100}});
        sh_.label({m_.stemBackX + double(w_.heelLength) / 4, m_.slabTopY + drop / 4 + c(kC)},
                  {{0, -500}, {1550, -500}}, {100, -700}, mainC);
        sh_.label({m_.stemBackX + double(w_.heelLength) * 3 / 4, m_.slabTopY + drop * 3 / 4 + c(kC)},
                  {{0, -350}, {1550, -350}}, {100, -550}, mainD);
    }

    void toeLabels() {
        const bool two = toeHasTwoLabels(s_, ch_);
        const std::string mainE = mainBarLabel(s_, ch_, kE, kE);
        const std::string mainF = mainBarLabel(s_, ch_, kF, kE);
        const double toe = w_.toeLength;
        const double drop = double(w_.slabThicknessAtStem) - w_.toeEndThickness;
        // With the main bars on top there is either one label at the middle of the sloping bar, or
        // two. With two, E's goes at three quarters of the toe length (stem side) and F's at a
        // quarter (toe end), following the slope.
        if (toeTop_) {
            const Point middle{(toe + 0.04) / 2,
                               (m_.baseBottomY - w_.toeEndThickness + c(kE) + m_.slabTopY + c(kE)) / 2};
            if (!two) {
                sh_.label(middle, {{0, -700}, {-1550, -700}}, {-1450, -900}, mainE);
                return;
            }
            sh_.leader(middle, {{0, 100}});
            sh_.label({toe * 3 / 4, m_.slabTopY + drop / 4 + c(kE)}, {{0, -700}, {-1550, -700}},
                      {-1450, -900}, mainE);
            sh_.label({toe / 4, m_.slabTopY + drop * 3 / 4 + c(kE)}, {{0, -700}, {-1550, -700}},
                      {-1450, -900}, mainF);
            return;
        }
        // With the main bars at the bottom, the labels sit at the bottom bar's level, and E's
        // point lies nearer the stem than F's.
        const double y = m_.baseBottomY - c(kE);
        if (!two) {
            sh_.label({(toe + 0.04) / 2, y}, {{0, 1000}, {-1550, 1000}}, {-1500, 800}, mainE);
            return;
        }
        sh_.leader({(toe + 0.04) / 2, y}, {{0, -100}});
        sh_.label({(0.75 + toe) / 2, y}, {{0, 1000}, {-1550, 1000}}, {-1500, 800}, mainE);
        sh_.label({toe / 4, y}, {{0, 700}, {-1550, 700}}, {-1500, 500}, mainF);
    }

    // Only the main bar label prints, because a single layer draws no distribution bar in the key.
    void keyLabel() {
        const double y = ((m_.baseBottomY + w_.keyHeight - 0.06) + (m_.baseBottomY - 0.06)) / 2;
        sh_.label({w_.keyPosition + c(kG), y}, {{-500, 1250}, {-2050, 1250}}, {-2000, 1050},
                  mainBarLabel(s_, ch_, kG, kG));
    }

    Sheet& sh_;
    const Model& m_;
    const stability::WallGeometry& w_;
    const section::SectionDesign& s_;
    const DrawingChoices& ch_;
    bool heelTop_;
    bool toeTop_;
};

}  // namespace

void Haikinzu_S(platform::ReportTarget& target, const DrawingFrame& frame,
                const stability::WallGeometry& wall, const section::SectionDesign& section,
                const DrawingChoices& choices) {
    // Built the same way as the double layer: a clipped page, a sheet and a model, then one draw.
    ClippedTarget page(target, choices.pageWidth, choices.pageHeight);
    Sheet sheet(page, frame);
    const Model model(wall, choices);
    SingleLayer(sheet, model, section, choices).draw();
}

}  // namespace drawing
