#include "stability/key_dialog.h"

#include "platform/number_text.h"
#include "stability/form4.h"
#include "workspace/workspace.h"

namespace stability {
namespace {

// The sliding rows of the dimensions screen were judged without this key.
void emptySlidingRows(app::Workspace& app) {
    auto& form4 = app.form<Form4>();
    form4.Label49.setVisible(false);
    for (platform::Label* label :
         {&form4.Label38, &form4.Label39, &form4.Label40, &form4.Label46, &form4.Label47, &form4.Label48}) {
        label->setCaption("");
    }
}

// A length to the millimetre the messages show it with, so that a key judged against a bound is
// judged as its message reads.
double shownMetres(double metres) { return platform::readNumber(platform::formatNumber(metres, "0.###")); }

}  // namespace

void setKeyDialogDesignTime(platform::Form& dialog, platform::Label& title,
                            std::initializer_list<platform::Label*> guides,
                            std::initializer_list<platform::TextBox*> boxes, platform::CheckBox& cohesion,
                            std::initializer_list<platform::Line*> outline) {
    dialog.setCaption(platform::kApplicationTitle);
    dialog.setMdiChild(false);
    dialog.setBorder(platform::FormBorder::fixedDialog);
    dialog.setMinMaxButtons(false, false);
    title.setForeColor({0, 128, 0});
    for (platform::Label* guide : guides) guide->setAlignment(platform::Alignment::center);
    for (platform::TextBox* box : boxes) box->setImeMode(platform::ImeMode::off);
    cohesion.setForeColor({128, 0, 0});
    for (platform::Line* line : outline) line->setBorderWidth(2);
}

std::optional<platform::Refusal> keyDialogRefusal(const KeyBoxes& boxes, float baseWidth) {
    using platform::requireNumber;
    if (auto r = requireNumber(boxes.height, "突起の高さを入力してください。")) return r;
    if (auto r = requireNumber(boxes.position, "突起の位置を入力してください。")) return r;
    if (auto r = requireNumber(boxes.width, "突起の巾を入力してください。")) return r;
    if (auto r = platform::refuseOutside(boxes.height, platform::kNotNegative)) return r;
    // A height of 0 is no key, whatever its width; a key of some height has a width.
    platform::Range width =
        platform::typedValue(boxes.height) != 0 ? platform::kPositive : platform::kNotNegative;
    platform::Range position = platform::kNotNegative;
    // Under the base, from the toe end to the heel end; a wall without a base is refused elsewhere.
    const double B = shownMetres(baseWidth);
    if (B > 0) position.high = B;
    if (auto r = platform::refuseOutside(boxes.position, position)) return r;
    if (B > 0) {
        width.high = shownMetres(B - *platform::typedNumber(boxes.position));
        width.highIncluded = true;
    }
    return platform::refuseOutside(boxes.width, width);
}

void keyDialogCalculate(app::Workspace& app, platform::Form& dialog, const KeyBoxes& boxes) {
    if (const auto refusal = keyDialogRefusal(boxes, app.geometry.baseWidth))
        return platform::present(app.ui(), *refusal);
    emptySlidingRows(app);
    dialog.hide();
    app.form<Form4>().cmd2.setFocus();
}

void keyBoxClicked(app::Workspace& app) {
    emptySlidingRows(app);
    // Design position G is the key.
    app.withdrawSectionKeyRow();
}

}  // namespace stability
