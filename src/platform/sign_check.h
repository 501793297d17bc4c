#pragma once

// Quantities that no wall or soil can have below zero (strengths, weights, friction angles, seismic
// coefficients, lengths) are refused at the commands that use them, before anything is computed.

#include <initializer_list>

namespace platform {

class TextBox;

// The first of `boxes` whose number, read as the calculation reads it, is negative gets the input
// error "0以上の数値を入力してください。" (OK only, title "エラーメッセージ"), the focus and the caret
// before its first character. Returns false when a box was refused. A text that cannot be read as a
// number at all is left to the reading that names it.
bool refuseNegative(std::initializer_list<TextBox*> boxes);

}  // namespace platform
