#include "section/form22.h"

#include <algorithm>
#include <charconv>

#include "platform/box_number.h"
#include "platform/checked.h"
#include "section/form7.h"
#include "workspace/workspace.h"

namespace section {
namespace {

// The member of each design position, numbered as the dialog's boxes stand: the stem, the heel
// slab, the toe slab, the key. A member's positions share its one cover.
constexpr int kMemberOf[kPositionCount] = {0, 0, 1, 1, 2, 2, 3};

}  // namespace

std::string coverCaption(float cover) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, cover == 0 ? 0.0f : cover).ptr;
    return std::string(text, end);
}

Form22::Form22(app::Workspace& app) : platform::Form(app, "Form22", 4215, 3615), app_(app) {
    setCaption(platform::kApplicationTitle);
    setMdiChild(false);
    setBorder(platform::FormBorder::fixedDialog);
    setMinMaxButtons(false, false);
    setCentredOnScreen(true);
    Label1.setForeColor({0, 128, 0});
    for (platform::Label* caption : {&Label2, &Label3, &Label4, &Label5}) {
        caption->setAlignment(platform::Alignment::center);
    }
    for (platform::TextBox* box : {&Text1, &Text2, &text3, &text4}) box->setImeMode(platform::ImeMode::off);
    platform::setTabOrder({&Text1, &Text2, &text3, &text4, &cmd1, &cmd2});
}

void Form22::showMember(platform::Label& caption, platform::TextBox& box, platform::Label& unit,
                        bool present) {
    box.setVisible(present);
    unit.setVisible(present);
    caption.setEnabled(present);
}

platform::Control& Form22::nextShown(std::initializer_list<platform::TextBox*> after) {
    for (platform::TextBox* box : after) {
        if (box->visible()) return *box;
    }
    return cmd1;
}

// A cover lies within its member: from 0 up to (not reaching) the thinnest of the member's design
// positions that the wall has.
platform::Range Form22::coverRange(DesignPosition position) const {
    const auto& g = app_.geometry;
    platform::Range range;
    for (int i = 0; i < kPositionCount; ++i) {
        const auto p = static_cast<DesignPosition>(i);
        if (kMemberOf[p] != kMemberOf[position] || !g.hasPosition[p]) continue;
        // In mm, from the thickness in cm as the member run stores it.
        range.high = std::min(range.high, 10.0 * platform::toSingle(sectionThickness(p, g), "部材の厚さ"));
    }
    return range;
}

std::optional<platform::Refusal> Form22::okRefusal() {
    struct Member {
        platform::TextBox* box;
        const char* missing;
        DesignPosition position;  // one of the member's
    };
    const Member members[] = {
        {&Text1, "たて壁のかぶり厚さを入力してください。", kPositionA},
        {&Text2, "かかと版のかぶり厚さを入力してください。", kPositionC},
        {&text3, "つま先版のかぶり厚さを入力してください。", kPositionE},
        {&text4, "突起のかぶり厚さを入力してください。", kPositionG},
    };
    // A hidden box is a member the wall lacks: never asked for.
    for (const Member& m : members) {
        if (!m.box->visible()) continue;
        if (auto r = platform::requireNumber(*m.box, m.missing)) return r;
    }
    for (const Member& m : members) {
        if (!m.box->visible()) continue;
        if (auto r = platform::refuseOutside(*m.box, coverRange(m.position))) return r;
    }
    return std::nullopt;
}

void Form22::cmd1_Click() {
    if (const auto refusal = okRefusal()) return platform::present(app_.ui(), *refusal);
    // A hidden box still holds its last text, which covers its member's positions.
    auto& cover = app_.section.coverThickness;
    const float stem = platform::readSingle(Text1, "たて壁のかぶり厚さ");
    const float heel = platform::readSingle(Text2, "かかと版のかぶり厚さ");
    const float toe = platform::readSingle(text3, "つま先版のかぶり厚さ");
    const float key = platform::readSingle(text4, "突起のかぶり厚さ");
    const float byMember[] = {stem, heel, toe, key};
    for (int p = 0; p < kPositionCount; ++p) cover[p] = byMember[kMemberOf[p]];
    auto& form7 = app_.form<Form7>();
    for (int p = 0; p < kPositionCount; ++p) {
        form7.coverLabel(static_cast<DesignPosition>(p)).setCaption(coverCaption(cover[p]));
    }
    hide();
    form7.rerunRowsWithBars();
}

void Form22::cmd2_Click() { app_.unloadForm(*this); }

}  // namespace section
