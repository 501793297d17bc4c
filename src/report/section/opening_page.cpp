#include "report/section/opening_page.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "calc/stability_engine.h"
#include "platform/checked.h"
#include "platform/number_text.h"
#include "platform/page_recorder.h"
#include "report/figure_labels.h"
#include "report/page_conventions.h"
#include "report/stability/coefficient_blocks.h"

namespace section {
namespace {

using conditions::SeismicLoadMethod;
using platform::formatNumber;
using platform::toSingle;
using report::millimetresWidened;
using report::n3Widened;

// The ground reaction as the section calculation took it: a trapezoid under the whole base, or a
// triangle pressed at the toe end (e >= 0) or at the heel end (e < 0).
enum class Reaction { trapezoidToe, trapezoidHeel, triangleToe, triangleHeel };

// A label with the mark it names: a slab load's ordinate (or the whole load where its two ends are
// equal), an ordinate of the reaction, an arrow.
struct NamedMark {
    double x, y;
    std::string text;
    report::LeaderPoint from, to;
};

// The space between the figure's lowest point and the text below it.
constexpr double kFigureMargin = 200;
constexpr double kTextTop = 7500;

class OpeningPage {
public:
    OpeningPage(platform::ReportTarget& t, const MemberPageRecords& r, const OpeningPageChoices& c)
        : t_(t), g_(r.geometry), sr_(r.stability), dc_(r.design), s_(r.section), c_(c) {}

    void print() {
        heading();
        scales();
        outline();
        fence();
        loads();
        reaction();
        // The numbers first: the labels move for them, never they for a label.
        dimensionLines();
        dimensionFigures();
        labels_.drawDimensions();
        labels();
        for (const report::PlacedLabel& l : labels_.content().labels)
            lowest_ = std::max(lowest_, l.box.bottom);
        // The text starts below the figure, however deep the reaction diagram hangs.
        const double top = std::max(kTextTop, lowest_ + kFigureMargin);
        textShift_ = top - kTextTop;
        t_.setCurrentX(0);
        t_.setCurrentY(top);
        neutralAxis();
        reactionValues();
        slabLoads();
        coefficient();
        if (seismicCoefficientBlock()) seismicBlock();
    }

private:
    bool method(SeismicLoadMethod m) const { return c_.run.seismic() && c_.run.seismicLoadMethod == m; }
    bool seismicCoefficientBlock() const {
        return c_.kaComputed && (method(SeismicLoadMethod::seismicEarthPressure) ||
                                 method(SeismicLoadMethod::inertiaPlusSeismicPressure));
    }

    float V(int k) const { return s_.groundReactionV[k - 1]; }
    float W(int k) const { return s_.slabLoadW[k - 1]; }
    // The vertical earth pressure the stability check counted rests on the heel end.
    double pv() const {
        return static_cast<double>(sr_.countedActiveVertical) + sr_.countedSurchargeVertical;
    }
    bool pvShown() const { return Lh_ != 0 && pv() != 0; }
    // The tip of the arrow of Pv, over the load at the heel end.
    double pvTip() const {
        const float ye = t_s_ == tH_ ? Y(static_cast<double>(hs_) + T5_ + F_)
                                     : Y(static_cast<double>(hs_) + T5_ + t_s_ - tH_ + F_);
        return ye - ordinate(W(2)) - 250;
    }

    // ---- figure coordinates: x metres from the toe end, d metres below the fence top.
    float X(double x) const {
        const float metres = toSingle(x);
        return toSingle(toSingle(toSingle(static_cast<double>(metres) * 1000) / figureScale_) + 2850.0);
    }
    float Y(double d) const {
        const float metres = toSingle(d);
        return toSingle(toSingle(toSingle(static_cast<double>(metres) * 1000) / figureScale_) + 1700.0);
    }
    double ordinate(float v) const { return static_cast<double>(v) * pressureScale_; }

    // A line of the wall, a load or the ground reaction: the labels keep clear of it.
    void line(double x1, double y1, double x2, double y2) {
        labels_.line(x1, y1, x2, y2);
        lowest_ = std::max({lowest_, y1, y2});
    }
    void extensionLine(double x1, double y1, double x2, double y2) {
        labels_.extensionLine(x1, y1, x2, y2);
        lowest_ = std::max({lowest_, y1, y2});
    }
    std::size_t dimensionLine(double x1, double y1, double x2, double y2) {
        lowest_ = std::max({lowest_, y1, y2});
        return labels_.dimensionLine(x1, y1, x2, y2);
    }

    void heading();
    void scales();
    void outline();
    void fence();
    void loads();
    void reaction();
    void dimensionLines();
    std::pair<std::size_t, std::size_t> widthPair(bool heel, double yR);
    void labels();
    void loadLabels(std::vector<NamedMark>& named);
    void reactionLabels(std::vector<NamedMark>& named);
    void dimensionFigures();
    void lengthFigures(double yR);
    void halfFigures(double yR);
    void neutralAxis();
    void reactionValues();
    void printReactionLine(std::initializer_list<int> ks);
    void trapezoidValues();
    void triangleValues();
    void slabLoads();
    void coefficient();
    void seismicBlock();
    // Where the positioned formula blocks stand: below the text above them.
    double blockOffset() const;

    platform::ReportTarget& t_;
    const stability::WallGeometry& g_;
    const stability::StabilityResults& sr_;
    const conditions::DesignConditions& dc_;
    const SectionDesign& s_;
    const OpeningPageChoices& c_;

    // Short names of the geometry, m.
    const float F_ = g_.fenceHeight, T5_ = g_.stemTopAboveGround, H_ = g_.wallHeight,
                hs_ = g_.stemRetainedHeight, t_s_ = g_.slabThicknessAtStem, tH_ = g_.heelEndThickness,
                tE_ = g_.toeEndThickness, L_ = g_.toeLength, Lh_ = g_.heelLength, t1_ = g_.stemTopWidth,
                t2_ = g_.stemBottomWidth, nf_ = g_.frontBatter, nb_ = g_.backBatter, B_ = g_.baseWidth;

    float figureScale_ = 0.3f;  // m of wall per 1000 twips
    float pressureScale_ = 0;   // twips per kN/m2
    Reaction reaction_ = Reaction::trapezoidToe;
    // A triangle whose contact ends short of the far slab: the figure marks the pressed slab's middle.
    bool shortOfFarSlab_ = false;
    double lowest_ = 0;     // the lowest point of the figure drawn so far
    double textShift_ = 0;  // how far the text block stands below its usual place
    report::FigureLabels labels_{t_};
    // The dimension lines the numbers stand on, by their index in the figure.
    struct DimensionLines {
        std::size_t aboveGround, height, retained, slab, toe, stem, heel, base, fence;
        // The halves of the heel and of the toe, each pair as often as it is drawn.
        std::vector<std::pair<std::size_t, std::size_t>> heelHalves, toeHalves;
    } dims_{};
};

void OpeningPage::heading() {
    report::printBlankLines(t_, 5);
    if (const char* c = report::caseHeading(c_.run, dc_.horizontalSeismicCoefficient))
        t_.print({"            ", g_.chapterNumber, "－３ 断面の検討", c});
    t_.print();
}

void OpeningPage::scales() {
    // Any wall taller than 1 m is drawn at the height of a 1 m one.
    const float S = toSingle(static_cast<double>(T5_) + H_ + F_);
    figureScale_ = S <= 1 ? 0.3f : toSingle(static_cast<double>(S) * 3 / 10);
    // The bands of the pressure scale continue above 1000 kN/m2 by the same rule.
    const float q1 = sr_.maxGroundReaction;
    const double k = q1 <= 100 ? 100 : 500 * (std::ceil(static_cast<double>(q1) / 100) - 1);
    pressureScale_ = toSingle(static_cast<double>(q1) * 10 / k);

    const stability::ReactionDecision& judged = stability::decidedReaction(sr_);
    const bool trapezoid = judged.trapezoid;
    const bool toe = judged.pressedAtToe;
    reaction_ = trapezoid ? (toe ? Reaction::trapezoidToe : Reaction::trapezoidHeel)
                          : (toe ? Reaction::triangleToe : Reaction::triangleHeel);
    shortOfFarSlab_ = !trapezoid && contactShortOfFarSlab(g_, sr_.neutralAxisDistance, toe);
}

void OpeningPage::outline() {
    const double top = F_, slab = static_cast<double>(T5_) + H_ - t_s_ + F_;
    const double root = static_cast<double>(hs_) + T5_ + F_, bottom = static_cast<double>(T5_) + H_ + F_;
    const double heelEnd = static_cast<double>(T5_) + H_ - tH_ + F_,
                 toeEnd = static_cast<double>(T5_) + H_ - tE_ + F_;
    const double front = static_cast<double>(L_) + nf_, back = front + t1_,
                 backRoot = static_cast<double>(L_) + t2_;
    line(X(front), Y(top), X(back), Y(top));
    line(X(front), Y(top), X(L_), Y(slab));
    line(X(back), Y(top), X(backRoot), Y(root));
    line(X(backRoot), Y(root), X(backRoot + Lh_), Y(heelEnd));
    line(X(B_), Y(heelEnd), X(B_), Y(bottom));
    line(X(L_), Y(bottom), X(B_), Y(bottom));
    if (L_ == 0) {
        line(X(L_), Y(slab), X(L_), Y(bottom));
    } else {
        line(X(L_), Y(slab), X(0), Y(toeEnd));
        line(X(L_), Y(bottom), X(0), Y(bottom));
        line(X(0), Y(toeEnd), X(0), Y(bottom));
    }
    if (g_.haunchWidth != 0 || g_.haunchHeight != 0) {
        line(X(backRoot), Y(static_cast<double>(hs_) - g_.haunchHeight + T5_ + F_),
             X(backRoot + g_.haunchWidth), Y(root));
    }
}

void OpeningPage::fence() {
    if (!c_.run.fencePresent) return;
    const float xf = X(static_cast<double>(L_) + nf_ + static_cast<double>(t1_) / 2);
    line(xf, 1700, xf, Y(F_));
    // The fence load is a load of the normal case only.
    if (!c_.run.normal()) return;
    line(xf, 1700, xf + 750.0, 1700);
    line(xf, 1700, xf + 200.0, 1650);
}

void OpeningPage::loads() {
    // The earth pressure on the stem, a sketch of fixed widths.
    const double run =
        platform::divide(static_cast<double>(nb_) * T5_, static_cast<double>(hs_) + T5_, "たて壁の高さ");
    const float xg = X(static_cast<double>(nf_) + L_ + t1_ + run), yg = Y(static_cast<double>(F_) + T5_);
    const float xs = X(static_cast<double>(L_) + t2_), ys = Y(static_cast<double>(hs_) + T5_ + F_);
    line(xg, yg, xg + 150.0, yg);
    line(xg + 150.0, yg, xs + 500.0, ys);
    line(xs, ys, xs + 500.0, ys);

    if (Lh_ != 0) {
        const float xB = X(B_);
        const float ye = t_s_ == tH_ ? ys : Y(static_cast<double>(hs_) + T5_ + t_s_ - tH_ + F_);
        line(xs, ys - ordinate(W(1)), xB, ye - ordinate(W(2)));
        line(xB, ye, xB, ye - ordinate(W(2)));
        line(xs, ys, xs, ys - ordinate(W(1)));
        if (pvShown()) {
            // The vertical earth pressure on the heel end: an arrow down onto the load, clear of "W2".
            const double tip = pvTip();
            line(xB, tip - 500, xB, tip);
            line(xB - 60.0, tip - 120, xB, tip);
            line(xB + 60.0, tip - 120, xB, tip);
        }
    }
    if (L_ != 0) {
        const double soilTop = static_cast<double>(g_.exposedHeight) + T5_ + g_.frontSoilDepth + F_;
        const float yt = Y(soilTop), xt = X(L_);
        const float ye = t_s_ == tE_ ? yt : Y(soilTop + t_s_ - tE_);
        line(2850, ye - ordinate(W(4)), xt, yt - ordinate(W(3)));
        line(2850, ye, 2850, ye - ordinate(W(4)));
        // A vertical front face carries the stem's line there already.
        if (nf_ != 0) line(xt, yt, xt, yt - ordinate(W(3)));
    }
}

void OpeningPage::reaction() {
    const float yb = Y(static_cast<double>(T5_) + H_ + F_);
    const float Xn = std::fabs(sr_.neutralAxisDistance);
    const auto drop = [&](double x, float v) { line(X(x), yb, X(x), yb + ordinate(v)); };
    switch (reaction_) {
        case Reaction::trapezoidToe:
        case Reaction::trapezoidHeel: line(2850, yb + ordinate(V(1)), X(B_), yb + ordinate(V(3))); break;
        case Reaction::triangleToe: line(2850, yb + ordinate(V(1)), X(Xn), yb); break;
        // Mirrored: from the heel end to the zero point Xn before it.
        case Reaction::triangleHeel:
            line(X(B_), yb + ordinate(V(3)), X(static_cast<double>(B_) - Xn), yb);
            break;
    }
    drop(0, V(1));
    drop(B_, V(3));
    drop(static_cast<double>(L_) + t2_, V(2));
    drop(L_, V(4));
    const double heelMiddle = static_cast<double>(B_) - static_cast<double>(Lh_) / 2;
    const double toeMiddle = static_cast<double>(L_) / 2;
    switch (reaction_) {
        case Reaction::triangleToe:
            if (V(5) > 0) drop(heelMiddle, V(5));
            if (shortOfFarSlab_ && V(6) > 0) drop(toeMiddle, V(6));
            break;
        case Reaction::triangleHeel:
            if (V(6) > 0) drop(toeMiddle, V(6));
            if (shortOfFarSlab_ && V(5) > 0) drop(heelMiddle, V(5));
            break;
        default:
            if (Lh_ >= 1) {
                const double mean = ((yb + ordinate(V(2))) + (yb + ordinate(V(3)))) / 2;
                line(X(heelMiddle), yb, X(heelMiddle), mean);
            }
            break;
    }
    if (L_ >= 1) drop(toeMiddle, V(6));
}

// The width dimensions hang below the deeper end of the reaction diagram.
double referenceDepth(Reaction r, float yb, double v1, double v3) {
    return r == Reaction::trapezoidHeel || r == Reaction::triangleHeel ? yb + v3 : yb + v1;
}

std::pair<std::size_t, std::size_t> OpeningPage::widthPair(bool heel, double yR) {
    std::pair<std::size_t, std::size_t> halves;
    if (heel) {
        const float x = X(static_cast<double>(B_) - static_cast<double>(Lh_) / 2);
        halves.first = dimensionLine(X(static_cast<double>(L_) + t2_), yR + 600, x, yR + 600);
        halves.second = dimensionLine(x, yR + 600, X(B_), yR + 600);
        extensionLine(x, yR + 200, x, yR + 600);
    } else {
        const float x = X(static_cast<double>(L_) / 2);
        halves.first = dimensionLine(2850, yR + 600, x, yR + 600);
        halves.second = dimensionLine(x, yR + 600, X(L_), yR + 600);
        extensionLine(x, yR + 200, x, yR + 600);
    }
    (heel ? dims_.heelHalves : dims_.toeHalves).push_back(halves);
    return halves;
}

void OpeningPage::dimensionLines() {
    const double top = F_, ground = static_cast<double>(F_) + T5_;
    const double root = static_cast<double>(hs_) + T5_ + F_, bottom = static_cast<double>(T5_) + H_ + F_;
    auto& d = dims_;
    // Each dimension on its own line, so that a short one keeps its number outside it.
    if (T5_ != 0) d.aboveGround = dimensionLine(1600, Y(top), 1600, Y(ground));
    d.height = dimensionLine(1600, Y(ground), 1600, Y(bottom));
    d.retained = dimensionLine(2100, Y(ground), 2100, Y(root));
    d.slab = dimensionLine(2100, Y(root), 2100, Y(bottom));
    extensionLine(1600, Y(top), 2750, Y(top));
    if (T5_ != 0) extensionLine(1600, Y(ground), 2750, Y(ground));
    extensionLine(2100, Y(root), 2750, Y(root));
    extensionLine(1600, Y(bottom), 2750, Y(bottom));

    const float yb = Y(bottom);
    const double yR = referenceDepth(reaction_, yb, ordinate(V(1)), ordinate(V(3)));
    const float xt = X(L_), xs = X(static_cast<double>(L_) + t2_), xB = X(B_);
    // The toe, the stem and the heel each on its own stretch of the row.
    if (L_ != 0) d.toe = dimensionLine(2850, yR + 900, xt, yR + 900);
    d.stem = dimensionLine(xt, yR + 900, xs, yR + 900);
    if (Lh_ != 0) d.heel = dimensionLine(xs, yR + 900, xB, yR + 900);
    d.base = dimensionLine(2850, yR + 1200, xB, yR + 1200);
    if (L_ != 0) {
        extensionLine(2850, yR + 200, 2850, yR + 1200);
        extensionLine(xt, yR + 200, xt, yR + 900);
    } else {
        extensionLine(xt, yR + 200, xt, yR + 1200);
    }
    extensionLine(xs, yR + 200, xs, yR + 900);
    extensionLine(xB, yR + 200, xB, yR + 1200);

    switch (reaction_) {
        case Reaction::triangleToe:
            if (V(5) > 0) widthPair(true, yR);
            if (shortOfFarSlab_) widthPair(false, yR);
            break;
        case Reaction::triangleHeel:
            if (V(6) > 0) widthPair(false, yR);
            if (shortOfFarSlab_) widthPair(true, yR);
            break;
        default: break;
    }
    if (Lh_ >= 1) widthPair(true, yR);
    if (L_ >= 1) widthPair(false, yR);

    if (c_.run.fencePresent) {
        d.fence = dimensionLine(1600, Y(top), 1600, 1700);
        extensionLine(1600, 1700, 2750, 1700);
    }
}

void OpeningPage::labels() {
    std::vector<NamedMark> named;
    loadLabels(named);
    reactionLabels(named);

    // Every mark first, so that each label stands nearer its own than any other.
    std::vector<std::size_t> marks;
    for (const NamedMark& n : named) marks.push_back(labels_.mark(n.from, n.to));
    for (std::size_t i = 0; i < named.size(); ++i)
        labels_.printName(named[i].x, named[i].y, named[i].text, {report::Names::Kind::mark, marks[i]});
}

// The fence's load, Pv, and the slab loads W1 to W4.
void OpeningPage::loadLabels(std::vector<NamedMark>& named) {
    const double ps = pressureScale_;
    const float dR = toSingle(static_cast<double>(hs_) + T5_ + F_);
    const float dH = toSingle(static_cast<double>(hs_) + T5_ + t_s_ - tH_ + F_);
    const float dT = toSingle(static_cast<double>(g_.exposedHeight) + T5_ + g_.frontSoilDepth + F_);
    const float dTE =
        toSingle(static_cast<double>(g_.exposedHeight) + T5_ + g_.frontSoilDepth + t_s_ - tE_ + F_);
    const float xs = X(static_cast<double>(L_) + t2_), xB = X(B_), xt = X(L_);
    const auto at = [](double x, double y) { return report::LeaderPoint{x, y}; };
    if (c_.run.fencePresent && c_.run.normal()) {
        const float xf = X(static_cast<double>(L_) + nf_ + static_cast<double>(t1_) / 2);
        named.push_back({xf + 200.0, 1450, "フェンス荷重 1kN/m", at(xf, 1700), at(xf + 750.0, 1700)});
    }
    if (pvShown()) {
        const double tip = pvTip();
        named.push_back({xB + 100.0, tip - 550, "Pv", at(xB, tip - 500), at(xB, tip)});
    }
    const report::LeaderPoint w1 = at(xs, Y(dR) - W(1) * ps), w2 = at(xB, Y(dH) - W(2) * ps);
    const report::LeaderPoint w3 = at(xt, Y(dT) - W(3) * ps), w4 = at(2850, Y(dTE) - W(4) * ps);
    if (Lh_ != 0) {
        if (W(1) == W(2)) {
            named.push_back({X(static_cast<double>(L_) + t2_ + static_cast<double>(Lh_) / 2),
                             Y(dR) - W(1) * ps - 200, "W1", w1, w2});
        } else {
            named.push_back({X(static_cast<double>(L_) + t2_) + 50.0, Y(dR) - W(1) * ps - 200, "W1", w1, w1});
            named.push_back({X(B_), Y(dH) - W(2) * ps - 200, "W2", w2, w2});
        }
    }
    if (L_ != 0) {
        if (W(3) == W(4)) {
            named.push_back({X(static_cast<double>(L_) / 2) - 100.0, Y(dT) - W(3) * ps - 200, "W3", w4, w3});
        } else {
            named.push_back({X(L_) - 250.0, Y(dT) - W(3) * ps - 200, "W3", w3, w3});
            named.push_back({2550, Y(dT) - W(4) * ps - 200, "W4", w4, w4});
        }
    }
}

// The ordinates of the ground reaction the page names, as the reaction bears on the base.
void OpeningPage::reactionLabels(std::vector<NamedMark>& named) {
    const double ps = pressureScale_;
    const float xs = X(static_cast<double>(L_) + t2_), xB = X(B_), xt = X(L_);
    const auto at = [](double x, double y) { return report::LeaderPoint{x, y}; };
    const float yb = Y(static_cast<double>(T5_) + H_ + F_);
    const auto below = [&](float v) { return yb + v * ps + 30; };
    const auto end = [&](double x, double v) { return at(x, yb + v * ps); };
    const float xRoot = xs - 100, xFront = xt - 100;
    const float xHeelMiddleAt = X(static_cast<double>(B_) - static_cast<double>(Lh_) / 2);
    const float xHeelMiddle = xHeelMiddleAt - 100;
    const float xToeMiddle = X(static_cast<double>(L_) / 2);
    const double meanV5 = (static_cast<double>(V(2)) + V(3)) / 2;
    const auto v = [&](double x, double y, const char* text, report::LeaderPoint mark) {
        named.push_back({x, y, text, mark, mark});
    };
    switch (reaction_) {
        case Reaction::trapezoidToe:
            v(2650, below(V(1)), "V1", end(2850, V(1)));
            v(xRoot, below(V(2)), "V2", end(xs, V(2)));
            if (Lh_ != 0) v(X(B_), below(V(3)), "V3", end(xB, V(3)));
            if (L_ != 0) v(xFront, below(V(4)), "V4", end(xt, V(4)));
            if (Lh_ >= 1) v(xHeelMiddle, yb + meanV5 * ps + 30, "V5", end(xHeelMiddleAt, meanV5));
            break;
        case Reaction::trapezoidHeel:
            v(2650, below(V(1)), "V1", end(2850, V(1)));
            v(X(B_), below(V(3)), "V3", end(xB, V(3)));
            if (Lh_ != 0) v(xRoot, below(V(2)), "V2", end(xs, V(2)));
            if (L_ != 0) v(xFront, below(V(4)), "V4", end(xt, V(4)));
            if (Lh_ >= 1) v(xHeelMiddle, yb + meanV5 * ps + 30, "V5", end(xHeelMiddleAt, meanV5));
            break;
        case Reaction::triangleToe:
            v(2650, below(V(1)), "V1", end(2850, V(1)));
            if (V(2) > 0) v(xRoot, below(V(2)), "V2", end(xs, V(2)));
            if (V(5) > 0) v(xHeelMiddle, below(V(5)), "V5", end(xHeelMiddleAt, V(5)));
            if (L_ != 0 && V(4) > 0) v(xFront, below(V(4)), "V4", end(xt, V(4)));
            // With a toe of 1 m or more the same ordinate is named below: once is enough.
            if (shortOfFarSlab_ && L_ < 1) v(xToeMiddle, below(V(6)), "V6", end(xToeMiddle, V(6)));
            break;
        case Reaction::triangleHeel:
            // The toe-pressed labels mirrored; the toe middle of a long toe is labelled below.
            v(X(B_), below(V(3)), "V3", end(xB, V(3)));
            if (V(4) > 0) v(xFront, below(V(4)), "V4", end(xt, V(4)));
            if (V(6) > 0 && L_ < 1) v(xToeMiddle - 100, below(V(6)), "V6", end(xToeMiddle, V(6)));
            if (Lh_ != 0 && V(2) > 0) v(xRoot, below(V(2)), "V2", end(xs, V(2)));
            if (shortOfFarSlab_) v(xHeelMiddle + 100, below(V(5)), "V5", end(xHeelMiddleAt, V(5)));
            break;
    }
    if (L_ >= 1) v(xToeMiddle - 100, below(V(6)), "V6", end(xToeMiddle, V(6)));
}

void OpeningPage::dimensionFigures() {
    t_.setFontSize(9);
    const float yb = Y(static_cast<double>(T5_) + H_ + F_);
    const double yR = referenceDepth(reaction_, yb, ordinate(V(1)), ordinate(V(3)));
    lengthFigures(yR);
    halfFigures(yR);
    if (c_.run.fencePresent)
        labels_.number(dims_.fence, 1400, Y(static_cast<double>(F_) / 2) - 50, millimetresWidened(F_));
    t_.setFontSize(11);
}

// The heights by the stem, and the toe, stem, heel and base on the rows under the reaction.
void OpeningPage::lengthFigures(double yR) {
    auto& d = dims_;
    const auto number = [&](std::size_t line, double x, double y, const std::string& text) {
        labels_.number(line, x, y, text);
    };
    number(d.retained, 1900, Y(static_cast<double>(hs_) / 2 + T5_ + F_) - 50, millimetresWidened(hs_));
    number(d.slab, 1900, Y(static_cast<double>(t_s_) / 2 + F_ + hs_ + T5_) - 50, millimetresWidened(t_s_));
    number(d.height, 1400, Y(static_cast<double>(H_) / 2 + T5_ + F_) - 50, millimetresWidened(H_));
    number(d.aboveGround, 1400, Y(static_cast<double>(T5_) / 2 + F_) - 50, millimetresWidened(T5_));
    const float xt = X(L_), xs = X(static_cast<double>(L_) + t2_), xB = X(B_);
    if (L_ != 0) number(d.toe, X(static_cast<double>(L_) / 2) - 250, yR + 700, millimetresWidened(L_));
    number(d.stem, (static_cast<double>(xs) + xt) / 2 - 150, yR + 700, millimetresWidened(t2_));
    number(d.heel, (static_cast<double>(xs) + xB) / 2 - 150, yR + 700, millimetresWidened(Lh_));
    number(d.base, (static_cast<double>(xB) + 2850) / 2 - 100, yR + 1000, millimetresWidened(B_));
}

// The halves of a slab, on the pairs of lines drawn for them, in the order they were drawn.
void OpeningPage::halfFigures(double yR) {
    auto& d = dims_;
    const float xs = X(static_cast<double>(L_) + t2_);
    std::size_t heelPair = 0, toePair = 0;
    const auto heelHalves = [&](double y) {
        const float quarter = toSingle(toSingle(static_cast<double>(Lh_) / 4 * 1000) / figureScale_);
        const float threeQuarters =
            toSingle(toSingle(3 * static_cast<double>(Lh_) / 4 * 1000) / figureScale_);
        const std::string half = millimetresWidened(toSingle(static_cast<double>(Lh_) / 2));
        // Printed where no pair of lines is drawn for them (a reaction of less than nothing at
        // the heel's middle), the halves get their lines.
        if (d.heelHalves.empty()) widthPair(true, yR);
        const auto lines = d.heelHalves[std::min(heelPair++, d.heelHalves.size() - 1)];
        labels_.number(lines.first, static_cast<double>(xs) + quarter - 150, y, half);
        labels_.number(lines.second, static_cast<double>(xs) + threeQuarters - 150, y, half);
    };
    const auto toeHalves = [&](double y) {
        const std::string half = millimetresWidened(toSingle(static_cast<double>(L_) / 2));
        if (d.toeHalves.empty()) widthPair(false, yR);
        const auto lines = d.toeHalves[std::min(toePair++, d.toeHalves.size() - 1)];
        labels_.number(lines.first, X(static_cast<double>(L_) / 4) - 150, y, half);
        labels_.number(lines.second, X(3 * static_cast<double>(L_) / 4) - 150, y, half);
    };
    switch (reaction_) {
        case Reaction::triangleToe:
            if (V(5) != 0) heelHalves(yR + 400);
            // Over their line as every row of halves: under it they would stand among the widths
            // row's numbers. With a toe of 1 m or more the same halves follow: once is enough.
            if (shortOfFarSlab_ && L_ < 1) toeHalves(yR + 400);
            break;
        case Reaction::triangleHeel:
            // Mirrored; the halves of a long toe follow below. The heel halves stand at the height of
            // the others, clear of the widths row.
            if (V(6) != 0 && L_ < 1) toeHalves(yR + 400);
            if (shortOfFarSlab_) heelHalves(yR + 400);
            break;
        default:
            if (Lh_ >= 1) heelHalves(yR + 400);
            break;
    }
    if (L_ >= 1) toeHalves(yR + 400);
}

void OpeningPage::neutralAxis() {
    t_.print({"            中立軸までの距離"});
    const std::string B = n3Widened(B_), e = n3Widened(std::fabs(sr_.eccentricity));
    // A centred resultant has no zero point.
    const float Xn = sr_.neutralAxisDistance;
    const std::string X = std::isinf(Xn) ? "∞" : n3Widened(Xn);
    if (reaction_ == Reaction::trapezoidToe || reaction_ == Reaction::trapezoidHeel) {
        t_.print({"            Xn=(B/2)･[1＋{B/(6e)}]=(", B, "/2)×[1＋{", B, "/(6×", e, ")}]=", X, "m"});
    } else {
        t_.print({"            Xn=3･{(B/2)-e}=3×{(", B, "/2)-", e, "}=", X, "m"});
    }
    t_.print();
}

// One line of entries "Vk=value kN/m2"; the first indented by twelve blanks, the others by two.
void OpeningPage::printReactionLine(std::initializer_list<int> ks) {
    std::string s;
    bool first = true;
    for (int k : ks) {
        s += (first ? "            V" : "  V") + std::to_string(k) + "=" + n3Widened(V(k)) + "kN/m2";
        first = false;
    }
    t_.print({s});
}

void OpeningPage::reactionValues() {
    if (reaction_ == Reaction::trapezoidToe || reaction_ == Reaction::trapezoidHeel) {
        trapezoidValues();
    } else {
        triangleValues();
    }
    t_.print();
}

// The ordinates under the whole base: a middle only on a slab of 1 m or more, none on a slab the
// wall does not have.
void OpeningPage::trapezoidValues() {
    const bool longHeel = Lh_ >= 1, shortHeel = Lh_ != 0 && Lh_ < 1;
    const bool longToe = L_ >= 1, shortToe = L_ != 0 && L_ < 1;
    if (longHeel && longToe) {
        printReactionLine({1, 6});
        printReactionLine({4, 2, 5, 3});
    } else if (longHeel && shortToe) {
        printReactionLine({1, 4, 2, 5, 3});
    } else if (shortHeel && longToe) {
        printReactionLine({1, 6, 4, 2, 3});
    } else if (shortHeel && shortToe) {
        printReactionLine({1, 4, 2, 3});
    } else if (longHeel) {
        printReactionLine({1, 2, 5, 3});
    } else if (shortHeel) {
        printReactionLine({1, 2, 3});
    } else if (longToe) {
        printReactionLine({1, 6, 4, 2});
    } else if (shortToe) {
        printReactionLine({1, 4, 2});
    }
}

// The points named from the pressed end: its ordinate, the middle and root of the pressed member,
// the root and middle of the far one. Pressed at the heel end, the toe-pressed lines mirrored.
void OpeningPage::triangleValues() {
    const bool toe = reaction_ == Reaction::triangleToe;
    const int P = toe ? 1 : 3, PM = toe ? 6 : 5, PR = toe ? 4 : 2, FR = toe ? 2 : 4, FM = toe ? 5 : 6;
    const float Lp = toe ? L_ : Lh_, Lf = toe ? Lh_ : L_;
    const float Xn = sr_.neutralAxisDistance;
    const bool farMiddleInContact = toSingle(static_cast<double>(B_) - static_cast<double>(Lf) / 2) < Xn;
    if (Lf != 0) {
        if (Lp >= 1) {
            farMiddleInContact ? printReactionLine({P, PM, PR, FR, FM}) : printReactionLine({P, PM, PR, FR});
        } else if (Lp != 0) {
            farMiddleInContact ? printReactionLine({P, PR, FR, FM}) : printReactionLine({P, PR, FR});
        } else {
            farMiddleInContact ? printReactionLine({P, FR, FM}) : printReactionLine({P, FR});
        }
        if (Lp != 0 && Xn <= Lp) printReactionLine({P, PM});
    } else if (Lp != 0) {
        if (V(FR) > 0 && V(PR) > 0) {
            printReactionLine({P, PM, PR, FR});
        } else if (V(PR) > 0) {
            printReactionLine({P, PM, PR});
        } else {
            printReactionLine({P, PM});
        }
    }
}

void OpeningPage::slabLoads() {
    const std::string gs = formatNumber(dc_.soilUnitWeight, "0.0#"),
                      gc = formatNumber(dc_.concreteUnitWeight, "0.0#");
    const std::string t = n3Widened(t_s_);
    // The soil over the slabs as the calculation counts it: none below their top.
    if (Lh_ != 0) {
        const std::string q = formatNumber(g_.backSurcharge, "0.00");
        const SlabSoil soil = heelSoil(g_);
        t_.print({"            W1=(", n3Widened(soil.root), "×", gs, ")＋(", t, "×", gc, ")＋", q, "=",
                  n3Widened(W(1)), "kN/m2"});
        if (W(1) != W(2)) {
            t_.print({"            W2=(", n3Widened(soil.end), "×", gs, ")＋(", n3Widened(tH_), "×", gc,
                      ")＋", q, "=", n3Widened(W(2)), "kN/m2"});
        }
        if (pvShown()) {
            t_.print({"            Pv=PAY＋△PAY=", n3Widened(sr_.countedActiveVertical), "＋",
                      n3Widened(sr_.countedSurchargeVertical), "=", n3Widened(pv()), "kN/m"});
        }
    }
    if (L_ != 0) {
        const std::string q = formatNumber(g_.frontSurcharge, "0.00");
        if (c_.run.frontSoilIncluded == stability::Choice::yes) {
            const SlabSoil soil = toeSoil(g_);
            t_.print({"            W3=(", n3Widened(soil.root), "×", gs, ")＋(", t, "×", gc, ")＋", q, "=",
                      n3Widened(W(3)), "kN/m2"});
            if (W(3) != W(4)) {
                t_.print({"            W4=(", n3Widened(soil.end), "×", gs, ")＋(", n3Widened(tE_), "×", gc,
                          ")＋", q, "=", n3Widened(W(4)), "kN/m2"});
            }
        } else if (c_.run.frontSoilIncluded == stability::Choice::no) {
            t_.print({"            W3=(", t, "×", gc, ")＋", q, "=", n3Widened(W(3)), "kN/m2"});
            if (W(3) != W(4))
                t_.print(
                    {"            W4=(", n3Widened(tE_), "×", gc, ")＋", q, "=", n3Widened(W(4)), "kN/m2"});
        }
    }
    t_.print();
}

double OpeningPage::blockOffset() const {
    const auto& area = sr_.partArea;
    const bool equalAreas =
        area[stability::kStem] == area[stability::kHeel] && area[stability::kHeel] == area[stability::kToe];
    // Moved down with the text above it: a deep figure and the line of Pv.
    return (equalAreas ? 0 : 700) + textShift_ + (pvShown() ? platform::lineHeight(11) : 0);
}

void OpeningPage::coefficient() {
    const float theta = s_.stemBackFaceAngle;
    t_.print({"            地表面と水平面とのなす角度 β=", formatNumber(dc_.backSlopeAngle, "0.00#"), "ﾟ"});
    t_.print({"            壁背面と鉛直面とのなす角度 θ=", formatNumber(theta, "0.00"), "ﾟ"});
    t_.print();
    t_.setDrawStyle(platform::kSolid);
    if (c_.kaTyped) {
        t_.print({"            主働土圧係数 KA=", formatNumber(s_.sectionKA, "0.00#")});
        return;
    }
    if (!c_.kaComputed || !(c_.run.normal() || method(SeismicLoadMethod::inertiaPlusNormalPressure))) return;
    const float phi = dc_.backfillFrictionAngle;
    const float slope = dc_.backSlopeAngle, delta = dc_.sectionWallFrictionAngle;
    if (slope == 0 && theta == 0 && delta == 0) {
        const float a = toSingle(45 - static_cast<double>(phi) / 2);
        t_.print({"              主働土圧係数"});
        t_.print({"               KA=tan^2(45ﾟ-φ/2)"});
        t_.print({"                 =tan^2(45ﾟ-", formatNumber(phi, "0.00"), "ﾟ/2)"});
        t_.print({"                 =tan^2(", formatNumber(a, "0.00"), "ﾟ)"});
        t_.print({"                 =", formatNumber(s_.sectionKA, "0.000")});
        return;
    }
    stability::printCoulombBlock(t_, {s_.sectionKA, phi, delta, slope, theta},
                                 {.titleX = 1200,
                                  .y0 = blockOffset() + 9700,
                                  .substitutionBar = "=────────────────────────────────────────────",
                                  .substitutionRootBar = "───────────────────── ",
                                  .resultDy = 3650});
}

void OpeningPage::seismicBlock() {
    const double offset = blockOffset();
    stability::printSeismicCoefficientLines(
        t_, dc_, c_.run.standard, {.x = 1400, .y1 = offset + 9900, .y2 = offset + 10100, .khMask = "0.00##"});
    stability::printSeismicBlock(
        t_,
        {s_.sectionKA, dc_.backfillFrictionAngle, dc_.sectionWallFrictionAngle, dc_.backSlopeAngle,
         s_.stemBackFaceAngle, dc_.seismicCompositeAngle, dc_.verticalSeismicCoefficient},
        {.titleX = 1400, .y0 = offset + 10700, .valuesBarEndX = 6030, .shortBarEndX = 3380});
}

}  // namespace

void printSectionOpeningPage(platform::ReportTarget& target, const MemberPageRecords& r,
                             const OpeningPageChoices& c) {
    OpeningPage(target, r, c).print();
}

}  // namespace section
