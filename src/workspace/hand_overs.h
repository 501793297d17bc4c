#pragma once

namespace app {

// A screen's step handed over to the next one, which stands above it.
class HandOvers {
public:
    virtual ~HandOvers() = default;

    // "寸法の入力 >": the dimensions screen as it was left, primed from the design conditions.
    virtual void handOverToDimensions() = 0;
    // "断面計算 >": the checked wall on the section screen, prepared for the members it has.
    virtual void handOverToSection() = 0;
    // The rough reinforcement drawing in its window, for a complete, current section calculation.
    virtual void openDrawing() = 0;
};

}  // namespace app
