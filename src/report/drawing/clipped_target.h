#pragma once

#include "platform/report_target.h"

namespace drawing {

// Passes a page to another surface, keeping it inside the area [0, width] x [0, height] (twips):
// a line is cut at the area's edge, a text that does not fit whole is left out (a cut label could be
// read as another bar), and nothing with a coordinate that is not finite is drawn. Positions,
// statements and their line ends behave as on the surface itself.
class ClippedTarget final : public platform::ReportTarget {
public:
    ClippedTarget(platform::ReportTarget& inner, double width, double height)
        : inner_(inner), width_(width), height_(height) {}

    void setCurrentX(double twips) override { inner_.setCurrentX(twips); }
    void setCurrentY(double twips) override { inner_.setCurrentY(twips); }
    void setFontSize(double points) override { inner_.setFontSize(points); }
    void setDrawStyle(int style) override { inner_.setDrawStyle(style); }
    void setForeColor(platform::Color color) override { inner_.setForeColor(color); }
    void line(double x1, double y1, double x2, double y2) override;
    void beep() override { inner_.beep(); }

    double currentX() const override { return inner_.currentX(); }
    double currentY() const override { return inner_.currentY(); }
    double fontSize() const override { return inner_.fontSize(); }
    int drawStyle() const override { return inner_.drawStyle(); }
    platform::Color foreColor() const override { return inner_.foreColor(); }

protected:
    void printItems(std::span<const std::string_view> items) override;

private:
    platform::ReportTarget& inner_;
    double width_;
    double height_;
};

}  // namespace drawing
