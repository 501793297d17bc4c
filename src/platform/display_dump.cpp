/*
 * Renders a display list as text by visiting each operation's variant alternative with a formatter
 * of its own and joining the results with newlines. Numbers, colours and quoted text each go
 * through one helper, so every kind of operation formats them alike.
 */
#include "platform/display_dump.h"

#include <cmath>
#include <cstdio>
#include <type_traits>

namespace platform {

namespace {

std::string number(double v) {
    double rounded = std::round(v * 1000) / 1000;
    if (rounded == 0) rounded = 0;  // no "-0"
    char buf[512];                  // room for any double in fixed notation
    std::snprintf(buf, sizeof buf, "%.3f", rounded);
    std::string s = buf;
    // The decimal point that "%.3f" always writes stops the trimming, so zeros of the whole part
    // survive: 5499.9996 rounds to 5500, prints "5500.000", trims to "5500." and then loses the
    // point below.
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string colorText(Color c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '\\' || ch == '"') {
            out += '\\';
            out += ch;
        } else if (ch == '\n') {
            out += "\\n";
        } else if (byte < 0x20 || byte == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", byte);
            out += buf;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string dumpOp(const DisplayOp& op) {
    return std::visit(
        [](const auto& o) -> std::string {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, TextRun>) {
                return "text " + number(o.x) + " " + number(o.y) + " " + number(o.size) + " " +
                       colorText(o.color) + " " + quoted(o.text);
            } else if constexpr (std::is_same_v<T, LineOp>) {
                return "line " + number(o.x1) + " " + number(o.y1) + " " + number(o.x2) + " " + number(o.y2) +
                       " " + std::to_string(o.style);
            } else {
                return "beep";
            }
        },
        op);
}

}  // namespace

std::string dumpDisplayList(const DisplayList& list) {
    std::string out;
    for (const DisplayOp& op : list) out += dumpOp(op) + "\n";
    return out;
}

}  // namespace platform
