#pragma once

#include "platform/control.h"
#include "platform/page_recorder.h"

namespace platform {

// A surface a form draws on (sketches, schematics, page pictures): the report's operations, kept as
// a display list that the window paints. Twips of the canvas, origin at its top-left corner.
class Canvas : public Control, public ReportTarget {
public:
    Canvas(Container& parent, const KeptText::Source& name, Rect r, DrawState start = {});

    const DisplayList& displayList() const { return recorder_.displayList(); }
    // The twips the drawing is made in, stretched over the whole canvas: its own size unless set
    // (a page picture has the printer's sheet size and draws in twips of its printable area).
    double scaleWidth() const { return scaleWidth_ > 0 ? scaleWidth_ : width(); }
    double scaleHeight() const { return scaleHeight_ > 0 ? scaleHeight_ : height(); }
    void setScale(double width, double height);
    // An opaque canvas fills itself with its back colour; a transparent one (the default) shows what
    // lies beneath it.
    bool opaque() const { return opaque_; }
    void setOpaque(bool on);
    // Erases the drawing; the position goes back to 0, 0 and the font size stays.
    void clear();

    void setCurrentX(double twips) override { recorder_.setCurrentX(twips); }
    void setCurrentY(double twips) override { recorder_.setCurrentY(twips); }
    void setFontSize(double points) override { recorder_.setFontSize(points); }
    void setDrawStyle(int style) override { recorder_.setDrawStyle(style); }
    void setForeColor(Color color) override { recorder_.setForeColor(color); }
    void line(double x1, double y1, double x2, double y2) override;
    void beep() override { recorder_.beep(); }
    void draw(DisplayList page) override;
    void drawRecorded(DisplayList page, std::size_t beeps) override;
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
    double scaleWidth_ = 0;
    double scaleHeight_ = 0;
    bool opaque_ = false;
};

}  // namespace platform
