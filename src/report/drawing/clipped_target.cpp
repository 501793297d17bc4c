#include "report/drawing/clipped_target.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/page_recorder.h"

namespace drawing {

void ClippedTarget::line(double x1, double y1, double x2, double y2) {
    const bool finite = std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
    if (finite) {
        // Liang-Barsky: the part of the segment p(t) = p1 + t (p2 - p1), 0 <= t <= 1, inside the area.
        const double dx = x2 - x1;
        const double dy = y2 - y1;
        double t0 = 0;
        double t1 = 1;
        bool inside = true;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {x1, width_ - x1, y1, height_ - y1};
        for (int i = 0; i < 4 && inside; ++i) {
            if (p[i] == 0) {
                inside = q[i] >= 0;
            } else {
                const double t = q[i] / p[i];
                if (p[i] < 0) {
                    if (t > t1)
                        inside = false;
                    else if (t > t0)
                        t0 = t;
                } else {
                    if (t < t0)
                        inside = false;
                    else if (t < t1)
                        t1 = t;
                }
            }
        }
        if (inside) {
            // A cut end lies on the edge; clamping keeps rounding from putting it a hair outside.
            const auto cutX = [&](double t, double x) {
                return t == 0 || t == 1 ? x : std::clamp(x1 + t * dx, 0.0, width_);
            };
            const auto cutY = [&](double t, double y) {
                return t == 0 || t == 1 ? y : std::clamp(y1 + t * dy, 0.0, height_);
            };
            inner_.line(cutX(t0, x1), cutY(t0, y1), cutX(t1, x2), cutY(t1, y2));
        }
    }
    // The position ends at the end point whether or not the line was cut.
    inner_.setCurrentX(x2);
    inner_.setCurrentY(y2);
}

void ClippedTarget::printItems(std::span<const std::string_view> items) {
    std::string text;
    for (std::string_view item : items) text += item;
    const double x = inner_.currentX();
    const double y = inner_.currentY();
    const double size = inner_.fontSize();
    const double width = platform::textWidth(text, size);
    const bool fits = std::isfinite(x) && std::isfinite(y) && x >= 0 && y >= 0 && x + width <= width_ &&
                      y + platform::lineHeight(size) <= height_;
    if (fits) {
        inner_.print(items);
    } else {
        inner_.print();  // the line still ends
    }
}

}  // namespace drawing
