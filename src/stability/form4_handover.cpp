// The dimensions screen taking over from the design conditions, and handing the checked wall over
// to the section screen.
#include "platform/text_behaviour.h"
#include "stability/form4.h"
#include "workspace/workspace.h"

namespace stability {

void Form4::takeOverFromConditions(bool kaTyped, bool kaComputed) {
    setTop(0);
    setLeft(0);
    show();
    Text1.setFocus();
    platform::selectAllText(Text1);
    deductionFollowsKa(kaTyped, kaComputed);
    if (opt5.value()) cmd5.setVisible(false);
    // No toe yet (as before the first stability run): no front soil to load.
    if (app_.geometry.toeLength == 0) {
        Frame2.setVisible(false);
        opt3.setValue(false);
        opt4.setValue(false);
    }
}

std::optional<platform::Refusal> Form4::sectionHandOverRefusal() {
    if (app_.stabilityCheckDone()) return std::nullopt;
    return platform::inputError("安定性の検討をしてください。", &cmd3);
}

void Form4::cmd1_Click() {
    if (const auto refusal = sectionHandOverRefusal()) return platform::present(app_.ui(), *refusal);
    app_.handOverToSection();
}

}  // namespace stability
