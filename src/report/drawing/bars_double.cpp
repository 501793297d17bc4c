// The bars on both faces of every member, with their labels.

#include <algorithm>
#include <string>

#include "report/drawing/clipped_target.h"
#include "report/drawing/drawing_kit.h"
#include "report/drawing/reinforcement_drawing.h"

namespace drawing {
namespace {

// Draws the bars on both faces of each member the model has, then the labels. Members the model
// lacks are skipped. Drawing y grows downward: a top-face bar lies at its face plus its cover, and
// a bottom-face bar at baseBottomY minus its cover. x runs from the toe end.
class DoubleLayer {
public:
    DoubleLayer(Sheet& sheet, const Model& m, const section::SectionDesign& s, const DrawingChoices& ch)
        : sh_(sheet), m_(m), w_(m.w), s_(s), ch_(ch) {}

    void draw() {
        stemAndBaseBars();
        if (m_.hasToe()) toeBars();
        if (m_.hasKey()) keyBars();
        stemDistributionLabel();
        stemMainLabels();
        if (m_.hasHeel()) heelLabels();
        if (m_.hasToe()) toeLabels();
        if (m_.hasKey()) keyLabels();
        if (m_.hasHaunch()) drawHaunchBar(sh_, m_, s_, ch_, heelMidY(), 1200);
    }

private:
    double c(Position p) const { return m_.c[p]; }
    // The toe's bars start under the stem at the stem's back bars, anchored past the stem.
    double toeBarStartX() const { return m_.stemBackX - c(kA); }

    void stemAndBaseBars() {
        // The stem bars run down to the base's bottom bars: the heel's, or the toe's without heel.
        const double footY = m_.baseBottomY - (m_.hasHeel() ? c(kC) : c(kE));
        sh_.line({m_.stemFrontTopX + 0.04, 0.04}, {m_.stemFrontX + 0.04, footY});
        sh_.line({m_.stemBackTopX - c(kA), 0.04}, {m_.stemBackX - c(kA), footY});
        // With a heel, the base bars form a closed outline. The top bar slopes from the stem's
        // front bar to 0.06 short of the heel end and turns down there. The bottom bar then
        // returns to the stem's front bar at the heel's cover.
        if (m_.hasHeel()) {
            const double topEndY = m_.baseBottomY - w_.heelEndThickness + c(kC);
            const double barEndX = m_.heelEndX - 0.06;
            sh_.line({m_.stemFrontX + 0.04, m_.slabTopY + c(kC)}, {barEndX, topEndY});
            sh_.line({barEndX, topEndY}, {barEndX, m_.baseBottomY - c(kC)});
            sh_.line({m_.stemFrontX + 0.04, m_.baseBottomY - c(kC)}, {barEndX, m_.baseBottomY - c(kC)});
        } else {
            sh_.line({m_.stemFrontX + 0.04, m_.slabTopY + c(kE)},
                     {m_.stemBackX - c(kA), m_.slabTopY + c(kE)});
        }
    }

    // The toe mirrors the heel. Its top bar slopes from the stem's back bar to 0.06 from the toe
    // end and turns down that end. Its bottom bar runs back under the stem, all at the toe's
    // cover.
    void toeBars() {
        const double topEndY = m_.baseBottomY - w_.toeEndThickness + c(kE);
        const double bottomY = m_.baseBottomY - c(kE);
        sh_.line({toeBarStartX(), m_.slabTopY + c(kE)}, {0.06, topEndY});
        sh_.line({0.06, topEndY}, {0.06, bottomY});
        sh_.line({toeBarStartX(), bottomY}, {0.06, bottomY});
    }

    // The cover of the base's bottom bars over x, the largest where two overlap; -1 where none runs.
    double bottomBarCoverAt(double x) const {
        // Where the toe's and heel's bottom bars both run over x, the larger cover wins. With a
        // toe cover of 0.07 and a heel cover of 0.08, an x under both gives 0.08. The -1 for no
        // bar goes to keyBarTopY as it stands.
        double cover = -1;
        if (m_.hasToe() && x >= 0.06 && x <= toeBarStartX()) cover = std::max(cover, c(kE));
        if (m_.hasHeel() && x >= m_.stemFrontX + 0.04 && x <= m_.heelEndX - 0.06)
            cover = std::max(cover, c(kC));
        return cover;
    }

    void keyBars() {
        // The side bars reach up to the base's bottom bars above them, anchored in the slab.
        const double frontX = w_.keyPosition + c(kG);
        // The side bars sit the key's cover in from its faces. A key at 1.2 m, 0.4 m wide, with a
        // cover of 0.1 puts them at x = 1.3 and 1.5. Each bar's top is taken from the bottom-bar
        // cover over its own x.
        const double backX = double(w_.keyPosition) + w_.keyWidth - c(kG);
        const double bottomY = m_.baseBottomY + w_.keyHeight - c(kG);
        sh_.line({frontX, keyBarTopY(m_, bottomBarCoverAt(frontX))}, {frontX, bottomY});
        sh_.line({backX, keyBarTopY(m_, bottomBarCoverAt(backX))}, {backX, bottomY});
        sh_.line({frontX, bottomY}, {backX, bottomY});
    }

    double stemSpan() const { return m_.slabTopY + 0.04; }

    void stemDistributionLabel() {
        const double x = ((m_.stemFrontTopX + 0.04) + (m_.stemFrontX + 0.04)) / 2;
        // The distribution bar takes position A's bar kind, unless A has no bar name; then it
        // takes B's.
        const int kind = s_.barName[kA].empty() ? ch_.barKindIndex[kB] : ch_.barKindIndex[kA];
        sh_.label({x, stemSpan() / 2}, {{-2000, 0}}, {-1950, -200}, distributionBarLabel(kind, "(40)"));
    }

    void stemMainLabels() {
        const double topX = m_.stemBackTopX - c(kA);
        if (!stemHasTwoLabels(s_, ch_)) {
            const double x = (topX + (m_.stemBackX - c(kA))) / 2;
            sh_.label({x, stemSpan() / 2}, {{2000, 0}}, {500, -200}, mainBarLabel(s_, ch_, kB, kA));
            return;
        }
        // Two labels sit along the sloping back bar. The leader is at a third of the height, A's
        // label at a sixth and B's at two thirds. Each x moves by the same fraction of the batter,
        // so the point stays on the bar.
        const double batter = m_.stemBackX - m_.stemBackTopX;
        sh_.leader({topX + batter / 3, stemSpan() / 3}, {{-100, 0}});
        sh_.label({topX + batter / 6, stemSpan() / 6}, {{2000, 0}}, {500, -200},
                  mainBarLabel(s_, ch_, kA, kA));
        sh_.label({topX + 2 * batter / 3, 2 * stemSpan() / 3}, {{2000, 0}}, {500, -200},
                  mainBarLabel(s_, ch_, kB, kA));
    }

    double heelMidX() const { return (m_.stemBackX + m_.heelEndX - 0.06) / 2; }
    double heelMidY() const { return (m_.slabTopY + m_.baseBottomY - w_.heelEndThickness) / 2 + c(kC); }

    // The heel's main bars are labelled on the face in tension, the distribution bars on the other;
    // the top face's labels come first.
    void heelLabels() {
        const bool two = heelHasTwoLabels(s_, ch_);
        const std::string mainC = mainBarLabel(s_, ch_, kC, kC);
        const std::string distribution = heelDistributionLabel(s_, ch_);
        const Point middle{heelMidX(), heelMidY()};
        // When the main bars are at the bottom, the distribution label goes at the middle of the
        // top face. heelBottomLabels places the main labels of C and D.
        if (!heelMainOnTop(s_)) {
            sh_.label(middle, {{0, -700}, {1550, -700}}, {50, -900}, distribution);
            heelBottomLabels(sh_, m_, two, mainC, mainC, mainBarLabel(s_, ch_, kD, kC));
            return;
        }
        if (!two) {
            sh_.label(middle, {{0, -700}, {1550, -700}}, {50, -900}, mainC);
        } else {
            // Two top labels follow the slope, at a quarter and at three quarters of the heel
            // length. Each y drops by that fraction of the thickness change from stem to heel end,
            // and C's label is nearer the stem.
            const double drop = double(w_.slabThicknessAtStem) - w_.heelEndThickness;
            sh_.leader(middle, {{0, 100}});
            sh_.label({m_.stemBackX + double(w_.heelLength) / 4, m_.slabTopY + drop / 4 + c(kC)},
                      {{0, -500}, {1550, -500}}, {100, -700}, mainC);
            sh_.label({m_.stemBackX + 3 * double(w_.heelLength) / 4, m_.slabTopY + 3 * drop / 4 + c(kC)},
                      {{0, -350}, {1550, -350}}, {100, -550}, mainBarLabel(s_, ch_, kD, kC));
        }
        heelBottomLabels(sh_, m_, false, distribution, {}, {});
    }

    std::string toeDistributionLabel() const {
        Position p = kE;
        // F's bar kind and cover are used only when F has both a design spacing and a bar name;
        // otherwise E's are used.
        if (ch_.designSpacing[kF] != 0 && !s_.barName[kF].empty()) p = kF;
        return distributionBarLabel(ch_.barKindIndex[p], coverBracket(ch_.cover[p]));
    }

    void toeLabels() {
        const bool two = toeHasTwoLabels(s_, ch_);
        const bool top = toeMainOnTop(s_);
        const std::string mainE = mainBarLabel(s_, ch_, kE, kE);
        const std::string mainF = mainBarLabel(s_, ch_, kF, kE);
        const std::string distribution = toeDistributionLabel();
        const double midX = (double(w_.toeLength) + 0.04) / 2;
        const double midY = (m_.slabTopY + c(kE) + m_.baseBottomY - w_.toeEndThickness + c(kE)) / 2;
        const double bottomY = m_.baseBottomY - c(kE);
        const double drop = double(w_.slabThicknessAtStem) - w_.toeEndThickness;
        // Top face.
        if (top && two) {
            sh_.leader({midX, midY}, {{0, 100}});
            sh_.label({3 * double(w_.toeLength) / 4, m_.slabTopY + drop / 4 + c(kE)},
                      {{0, -700}, {-1550, -700}}, {-1450, -900}, mainE);
            sh_.label({double(w_.toeLength) / 4, m_.slabTopY + 3 * drop / 4 + c(kE)},
                      {{0, -700}, {-1550, -700}}, {-1450, -900}, mainF);
        } else {
            sh_.label({midX, midY}, {{0, -700}, {-1550, -700}}, {-1450, -900}, top ? mainE : distribution);
        }
        // Bottom face.
        if (!top && two) {
            sh_.leader({midX, bottomY}, {{0, -100}});
            sh_.label({(0.75 + w_.toeLength) / 2, bottomY}, {{0, 1000}, {-1550, 1000}}, {-1500, 800}, mainE);
            sh_.label({double(w_.toeLength) / 4, bottomY}, {{0, 700}, {-1550, 700}}, {-1500, 500}, mainF);
        } else {
            sh_.label({midX, bottomY}, {{0, 1000}, {-1550, 1000}}, {-1500, 800}, top ? distribution : mainE);
        }
    }

    void keyLabels() {
        // Both labels sit at mid-height of the key: G's main bar on the toe-side bar, the
        // distribution bar on the heel-side bar.
        const double y = ((m_.baseBottomY + w_.keyHeight - 0.06) + (m_.baseBottomY - 0.06)) / 2;
        sh_.label({w_.keyPosition + c(kG), y}, {{-500, 1250}, {-2050, 1250}}, {-2000, 1050},
                  mainBarLabel(s_, ch_, kG, kG));
        sh_.label({double(w_.keyPosition) + w_.keyWidth - c(kG), y}, {{500, 1250}, {2050, 1250}}, {550, 1050},
                  distributionBarLabel(ch_.barKindIndex[kG], coverBracket(ch_.cover[kG])));
    }

    Sheet& sh_;
    const Model& m_;
    const stability::WallGeometry& w_;
    const section::SectionDesign& s_;
    const DrawingChoices& ch_;
};

}  // namespace

void Haikinzu_D(platform::ReportTarget& target, const DrawingFrame& frame,
                const stability::WallGeometry& wall, const section::SectionDesign& section,
                const DrawingChoices& choices) {
    // Output is clipped to the chosen page size. The model is built once from the wall and the
    // choices, and every drawing step shares it.
    ClippedTarget page(target, choices.pageWidth, choices.pageHeight);
    Sheet sheet(page, frame);
    const Model model(wall, choices);
    DoubleLayer(sheet, model, section, choices).draw();
}

}  // namespace drawing
