#include "platform/box_rules.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

#include "platform/box_number.h"
#include "platform/calc_error.h"
#include "platform/controls.h"
#include "platform/text_behaviour.h"

namespace platform {
namespace {

// The box's own handler first, then the rule. The rule comes as its own lambda, so that a handler
// still empty takes it with no std::function made and moved on the way.
template <typename Rule>
void chain(Handler& event, Rule&& rule) {
    if (!event) {
        event = std::forward<Rule>(rule);
        return;
    }
    event = [own = std::move(event), rule = std::forward<Rule>(rule)] {
        own();
        rule();
    };
}

template <typename Rule>
void chain(KeyHandler& event, Rule&& rule) {
    if (!event) {
        event = std::forward<Rule>(rule);
        return;
    }
    event = [own = std::move(event), rule = std::forward<Rule>(rule)](int& keyAscii) {
        own(keyAscii);
        rule(keyAscii);
    };
}

const void* fieldAddress(const BoxRule& row) {
    if (const auto* text = std::get_if<std::string*>(&row.field)) return *text;
    if (const auto* value = std::get_if<float*>(&row.field)) return *value;
    return nullptr;
}

}  // namespace

float BoxRule::number() const {
    // The quantity is worded only for the message of a number that cannot be stored.
    try {
        return readSingle(box);
    } catch (const CalcError& e) {
        throw CalcError(e.what(), quantity ? quantity() : std::string(), e.source());
    }
}

void BoxRule::store() const {
    if (const auto* text = std::get_if<std::string*>(&field)) **text = box.text();
    if (const auto* value = std::get_if<float*>(&field)) **value = number();
}

BoxRules::BoxRules(std::initializer_list<BoxRule> rules) : rows_(rules) {
    // The handlers refer to their row, which stays where it is for as long as the table.
    for (const BoxRule& r : rows_) {
        TextBox& box = r.box;
        if (r.ime) box.setImeMode(*r.ime);
        chain(box.onGotFocus, [&box] { selectAllText(box); });
        chain(box.onDblClick, [&box, caret = r.caret] { doubleClickCaret(box, caret); });
        chain(box.onClick, [&r] {
            selectAllText(r.box);
            if (r.withdraw) r.withdraw();
        });
        chain(box.onKeyPress, [&r](int& keyAscii) {
            if (r.next) enterMovesTo(keyAscii, r.next());
            if (r.withdraw) r.withdraw();
        });
    }
    fieldOrder_ = fieldOrder();
    fileOrder_ = fileOrder();
}

const BoxRule& BoxRules::of(const TextBox& box) const {
    const auto row = std::ranges::find_if(rows_, [&box](const BoxRule& r) { return &r.box == &box; });
    if (row == rows_.end()) throw std::logic_error("a box without a row: " + box.name());
    return *row;
}

std::vector<Control*> BoxRules::tabChain() const {
    std::vector<Control*> chain;
    for (const BoxRule& r : rows_) {
        if (r.inTabChain) chain.push_back(&r.box);
    }
    return chain;
}

std::optional<Refusal> BoxRule::refusal() const {
    if (!box.text().empty()) {
        if (quantity) return refuseNonNumber(box);
        return std::nullopt;
    }
    Refusal refusal = inputError(missing(), &box);
    if (whenMissing) whenMissing(refusal);
    return refusal;
}

std::optional<Refusal> BoxRules::firstMissing() const {
    for (const BoxRule& r : rows_) {
        if (!r.missing) continue;
        if (auto refusal = r.refusal()) return refusal;
    }
    return std::nullopt;
}

std::vector<const BoxRule*> BoxRules::requiredRows() const {
    std::vector<const BoxRule*> rows;
    rows.reserve(rows_.size());
    for (const BoxRule& r : rows_) {
        if (r.missing) rows.push_back(&r);
    }
    return rows;
}

std::vector<TextBox*> BoxRules::requiredNumbers() const {
    std::vector<TextBox*> boxes;
    for (const BoxRule& r : rows_) {
        if (r.range && r.missing) boxes.push_back(&r.box);
    }
    return boxes;
}

std::vector<TextBox*> BoxRules::unrequiredNumbers() const {
    std::vector<TextBox*> boxes;
    for (const BoxRule& r : rows_) {
        if (r.range && !r.missing) boxes.push_back(&r.box);
    }
    return boxes;
}

std::optional<Refusal> BoxRules::firstOutside() const {
    for (const BoxRule& r : rows_) {
        if (!r.range) continue;
        if (auto refusal = refuseOutside(r.box, *r.range)) return refusal;
    }
    return std::nullopt;
}

std::vector<BoxRange> BoxRules::ranges(std::initializer_list<TextBox*> boxes) const {
    std::vector<BoxRange> ranges;
    ranges.reserve(boxes.size());
    for (TextBox* box : boxes) ranges.push_back({box, of(*box).range.value()});
    return ranges;
}

// Members of one record lie in the order they are declared, and std::less orders any two addresses.
// A table has a few dozen rows at most: each goes in after those that come before it or with it, so
// rows that tie keep their order, with no sorting buffer to allocate.
std::vector<const BoxRule*> BoxRules::fieldOrder() const {
    std::vector<const BoxRule*> rows;
    rows.reserve(rows_.size());
    for (const BoxRule& r : rows_) {
        const void* field = fieldAddress(r);
        if (!field) continue;
        // Rows mostly come in the order of their fields: such a row goes last, with no search.
        if (rows.empty() || !std::less<const void*>{}(field, fieldAddress(*rows.back()))) {
            rows.push_back(&r);
            continue;
        }
        rows.insert(std::ranges::upper_bound(rows, field, std::less<const void*>{},
                                             [](const BoxRule* o) { return fieldAddress(*o); }),
                    &r);
    }
    return rows;
}

// In order as the fields are, rows that tie keeping theirs.
std::vector<TextBox*> BoxRules::fileOrder() const {
    std::vector<const BoxRule*> rows;
    rows.reserve(rows_.size());
    for (const BoxRule& r : rows_) {
        if (!r.fileLine) continue;
        // Rows mostly come in the order of their lines: such a row goes last, with no search.
        if (rows.empty() || *rows.back()->fileLine <= *r.fileLine) {
            rows.push_back(&r);
            continue;
        }
        rows.insert(
            std::ranges::upper_bound(rows, *r.fileLine, {}, [](const BoxRule* o) { return *o->fileLine; }),
            &r);
    }
    std::vector<TextBox*> boxes;
    boxes.reserve(rows.size());
    for (const BoxRule* r : rows) boxes.push_back(&r->box);
    return boxes;
}

}  // namespace platform
