#include "platform/box_rules.h"

#include "platform/controls.h"
#include "platform/text_behaviour.h"

namespace platform {
namespace {

// The box's own handler first, then the rule.
void chain(Handler& event, Handler rule) {
    if (!event) {
        event = std::move(rule);
        return;
    }
    event = [own = std::move(event), rule = std::move(rule)] {
        own();
        rule();
    };
}

void chain(KeyHandler& event, KeyHandler rule) {
    if (!event) {
        event = std::move(rule);
        return;
    }
    event = [own = std::move(event), rule = std::move(rule)](int& keyAscii) {
        own(keyAscii);
        rule(keyAscii);
    };
}

}  // namespace

BoxRules::BoxRules(std::initializer_list<BoxRule> rules) {
    for (const BoxRule& r : rules) {
        TextBox& box = r.box;
        chain(box.onGotFocus, [&box] { selectAllText(box); });
        chain(box.onDblClick, [&box, caret = r.caret] { doubleClickCaret(box, caret); });
        chain(box.onClick, [&box, withdraw = r.withdraw] {
            selectAllText(box);
            if (withdraw) withdraw();
        });
        chain(box.onKeyPress, [next = r.next, withdraw = r.withdraw](int& keyAscii) {
            if (next) enterMovesTo(keyAscii, next());
            if (withdraw) withdraw();
        });
    }
}

}  // namespace platform
