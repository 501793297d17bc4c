/*
 * Finds the next Tab stop of a form: focusable controls, with an option group narrowed to its
 * button that is on, stably sorted by tab index, then stepped through with wrap-around.
 */
#include "platform/qt/tab_order.h"

#include <algorithm>

#include "platform/controls.h"

namespace platform::qt {
namespace {

bool isOn(const Control& c) {
    return c.kind() == ControlKind::optionButton && static_cast<const OptionButton&>(c).value();
}

bool isStop(const Control& c) {
    if (!c.canFocus()) return false;
    if (c.kind() != ControlKind::optionButton || isOn(c)) return true;
    // An option button that is off is a stop only when no sibling under the same parent is on, so
    // in a group with none on every button is a stop.
    return std::none_of(c.parent().children().begin(), c.parent().children().end(),
                        [](const Control* other) { return isOn(*other); });
}

}  // namespace

Control* nextInTabOrder(const Form& form, const Control* from, bool forward) {
    std::vector<Control*> order;
    for (Control* c : form.allControls()) {
        // The starting control is kept even when it is no stop, so the search has a place to step
        // from.
        if (c == from || isStop(*c)) order.push_back(c);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    const auto at = std::find(order.begin(), order.end(), from);
    // Without a starting control, Tab begins at the first stop and Shift+Tab at the last.
    std::ptrdiff_t i = at == order.end() ? (forward ? -1 : n) : at - order.begin();
    for (std::ptrdiff_t step = 0; step < n; ++step) {
        // Wraps both ways: going back from i = 0 with n = 3 gives ((-1 % 3) + 3) % 3 = 2, the last
        // stop.
        i = ((forward ? i + 1 : i - 1) % n + n) % n;
        if (order[static_cast<std::size_t>(i)] != from) return order[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

}  // namespace platform::qt
