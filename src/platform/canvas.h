#pragma once

#include "platform/control.h"
#include "platform/page_recorder.h"

namespace platform {

// A surface a form draws on (sketches, schematics, page pictures): the report's operations, kept as
// a display list that the window paints. Twips of the canvas, origin at its top-left corner.
class Canvas : public Control, public ReportTarget {
public:
    Canvas(Container& parent, std::string name, Rect r, DrawState start = {});

    const DisplayList& displayList() const { return recorder_.displayList(); }
    // Erases the drawing; the position goes back to 0, 0 and the font size stays.
    void clear();

    void setCurrentX(double twips) override { recorder_.setCurrentX(twips); }
    void setCurrentY(double twips) override { recorder_.setCurrentY(twips); }
    void setFontSize(double points) override { recorder_.setFontSize(points); }
    void setDrawStyle(int style) override { recorder_.setDrawStyle(style); }
    void setForeColor(Color color) override { recorder_.setForeColor(color); }
    void line(double x1, double y1, double x2, double y2) override;
    void beep() override { recorder_.beep(); }
    void setBeepSink(std::function<void()> sink) { recorder_.setBeepSink(std::move(sink)); }

    double currentX() const override { return recorder_.currentX(); }
    double currentY() const override { return recorder_.currentY(); }
    double fontSize() const override { return recorder_.fontSize(); }
    int drawStyle() const override { return recorder_.drawStyle(); }
    Color foreColor() const override { return recorder_.foreColor(); }

protected:
    void printItems(std::span<const std::string_view> items) override;

private:
    PageRecorder recorder_;
};

}  // namespace platform
