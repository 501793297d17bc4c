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
        label->clearCaption();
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
    // Each box's number is read once for the checks; a box without one is refused as a required
    // number is, and one outside its bounds as a range refuses it.
    const std::optional<double> height = platform::typedNumber(boxes.height);
    if (!height) return platform::requireNumber(boxes.height, "突起の高さを入力してください。");
    const std::optional<double> at = platform::typedNumber(boxes.position);
    if (!at) return platform::requireNumber(boxes.position, "突起の位置を入力してください。");
    const std::optional<double> across = platform::typedNumber(boxes.width);
    if (!across) return platform::requireNumber(boxes.width, "突起の巾を入力してください。");
    if (!platform::kNotNegative.holds(*height))
        return platform::refuseOutside(boxes.height, platform::kNotNegative);
    // A height of 0 is no key, whatever its width; a key of some height has a width.
    platform::Range width =
        platform::typedValue(boxes.height) != 0 ? platform::kPositive : platform::kNotNegative;
    platform::Range position = platform::kNotNegative;
    // Under the base, from the toe end to the heel end; a wall without a base is refused elsewhere.
    const double B = shownMetres(baseWidth);
    if (B > 0) position.high = B;
    if (!position.holds(*at)) return platform::refuseOutside(boxes.position, position);
    if (B > 0) {
        width.high = shownMetres(B - *at);
        width.highIncluded = true;
    }
    if (!width.holds(*across)) return platform::refuseOutside(boxes.width, width);
    return std::nullopt;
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
