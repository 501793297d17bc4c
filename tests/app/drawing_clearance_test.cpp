// No line of a screen's drawing is drawn through one of its captions: the back slope and its
// surcharge symbol at every slope, the fence sketch, and the fixed drawings of every screen and
// dialog.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/form10.h"
#include "app/form13.h"
#include "app/form15.h"
#include "app/form9.h"
#include "platform/line_clearance.h"
#include "section/form22.h"
#include "stability/form14.h"
#include "stability/form19.h"
#include "stability/form21.h"
#include "stability/form23.h"
#include "stability/form26.h"
#include "support/project_files.h"

using namespace platform;

namespace {

// The shortest distance between a piece of a line and a box, twips.
double distance(const Segment& s, const Rect& r) {
    const double length = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    const int steps = std::max(1, static_cast<int>(length / 5));
    double nearest = 1e9;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double x = s.x1 + t * (s.x2 - s.x1), y = s.y1 + t * (s.y2 - s.y1);
        const double dx = std::max({r.left - x, 0.0, x - (r.left + r.width)});
        const double dy = std::max({r.top - y, 0.0, y - (r.top + r.height)});
        nearest = std::min(nearest, std::hypot(dx, dy));
    }
    return nearest;
}

// Every drawn piece of every shown line keeps off every shown caption of its container.
void expectClearOfCaptions(const Form& form, const std::string& how) {
    for (const Control* c : form.allControls()) {
        if (c->kind() != ControlKind::line || !c->visible()) continue;
        const auto& line = static_cast<const Line&>(*c);
        for (const Control* other : line.parent().children()) {
            if (other->kind() != ControlKind::label || !other->visible()) continue;
            const auto box = captionBox(static_cast<const Label&>(*other));
            if (!box) continue;
            for (const Segment& part : drawnParts(line)) {
                EXPECT_GE(distance(part, *box), kCaptionTouch - 1)
                    << how << ": " << form.name() << "." << line.name() << " through " << other->name();
            }
        }
    }
}

TEST(DrawingClearance, TheBackSlopeAndItsSurchargeKeepOffTheCaptionsAtEverySlope) {
    projecttest::Project p;
    p.residentialWithKey();
    auto& f4 = p.f4;
    for (const bool fence : {false, true}) {
        if ((f4.chk_F.value() == 1) != fence) input::click(f4.chk_F);
        for (int beta = -60; beta <= 60; beta += 3) {
            p.app.design.backSlopeAngle = static_cast<float>(beta);
            f4.Form_Activate();
            expectClearOfCaptions(f4, "β " + std::to_string(beta) + (fence ? " with the fence" : ""));
        }
    }
}

TEST(DrawingClearance, EveryScreenAndDialogKeepsItsLinesOffItsCaptions) {
    for (const bool road : {false, true}) {
        projecttest::Project p;
        if (road) {
            p.roadWithKey();
        } else {
            p.residentialWithKey();
        }
        p.app.form<stability::Form14>();
        p.app.form<stability::Form21>();
        p.app.form<section::Form22>();
        p.app.form<app::Form15>();
        p.app.form<app::Form9>();
        p.app.form<app::Form10>();
        p.app.form<app::Form13>();
        p.app.form<stability::Form23>();
        p.app.form<stability::Form19>();
        p.app.form<stability::Form26>();
        for (const Form* f : p.app.loadedForms()) {
            // A form that shows no window here still has its lines where its window draws them.
            expectClearOfCaptions(*f, road ? "road" : "residential");
        }
    }
}

}  // namespace
