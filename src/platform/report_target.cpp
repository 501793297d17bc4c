/*
 * Replays a display list through the target's own virtual operations, in order, as the statements
 * that made it would draw it.
 */
#include "platform/report_target.h"

#include <string_view>
#include <utility>
#include <variant>

namespace platform {

void ReportTarget::draw(DisplayList page) {
    for (const DisplayOp& op : page) {
        if (const auto* run = std::get_if<TextRun>(&op)) {
            setFontSize(run->size);
            setForeColor(run->color);
            setCurrentX(run->x);
            setCurrentY(run->y);
            print({std::string_view(run->text)});
        } else if (const auto* l = std::get_if<LineOp>(&op)) {
            setDrawStyle(l->style);
            line(l->x1, l->y1, l->x2, l->y2);
        } else {
            // Any operation that is neither a text run nor a line is sounded as a beep.
            beep();
        }
    }
}

void ReportTarget::drawRecorded(DisplayList page, std::size_t) { draw(std::move(page)); }

}  // namespace platform
