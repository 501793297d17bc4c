#pragma once

#include <optional>

#include "calc/stability_engine.h"
#include "records/check_methods.h"

namespace stability {

// Messages of the OK buttons of the check-method dialogs.
inline constexpr const char* kOverturningMethodMissing = "転倒に対する検討方法をチェックして下さい。";
inline constexpr const char* kSlidingMethodMissing = "滑動に対する検討方法をチェックして下さい。";
inline constexpr const char* kEffectiveAreaMethodMissing =
    "底版の有効載荷面積に対する検討方法をチェックして下さい。";
inline constexpr const char* kInertiaHeightMissing = "上載荷重の慣性力の作用位置を入力して下さい。";

// The height the inertia of the back surcharge acts at, named where it cannot be read.
inline constexpr const char* kInertiaHeight = "上載荷重の慣性力の作用位置";

// The criteria of the two check-method dialogs as a command finds them; a dialog that is not loaded
// has nothing chosen.
struct CheckMethods {
    // The normal case's dialog.
    std::optional<NormalOverturning> normalOverturning;
    EffectiveWidth normalEffectiveWidth = EffectiveWidth::none;
    // The seismic case's dialog.
    std::optional<SeismicOverturning> seismicOverturning;
    std::optional<SeismicSliding> seismicSliding;
    EffectiveWidth seismicEffectiveWidth = EffectiveWidth::none;
    bool includeSurchargeInertia = false;

    // The calculation takes the no-deduction choice of either dialog first.
    EffectiveWidth effectiveWidth() const {
        if (normalEffectiveWidth == EffectiveWidth::noDeduction ||
            seismicEffectiveWidth == EffectiveWidth::noDeduction)
            return EffectiveWidth::noDeduction;
        if (normalEffectiveWidth == EffectiveWidth::deduction ||
            seismicEffectiveWidth == EffectiveWidth::deduction)
            return EffectiveWidth::deduction;
        return EffectiveWidth::none;
    }
};

}  // namespace stability
