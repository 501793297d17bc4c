#pragma once

namespace stability {

// Messages of the OK buttons of the check-method dialogs.
inline constexpr const char* kOverturningMethodMissing = "転倒に対する検討方法をチェックして下さい。";
inline constexpr const char* kSlidingMethodMissing = "滑動に対する検討方法をチェックして下さい。";
inline constexpr const char* kEffectiveAreaMethodMissing =
    "底版の有効載荷面積に対する検討方法をチェックして下さい。";
inline constexpr const char* kInertiaHeightMissing = "上載荷重の慣性力の作用位置を入力して下さい。";

}  // namespace stability
