#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "platform/calc_error.h"

// Arithmetic that throws platform::CalcError where the plain operation would give an infinity or a
// NaN, so a failing formula ends its step instead of spreading a meaningless value into the results.
// Each helper takes, last, the quantity being computed in the engineer's words ("主働土圧係数"); the
// error carries it so that the message says what could not be computed.
namespace platform {

// Throws the CalcError of a checked helper: `what` went wrong computing `quantity`. Out of line, so
// that the helpers below cost their callers no more than their tests.
[[noreturn]] void failComputing(const char* what, std::string_view quantity);

// b == 0 throws "division by zero"; a quotient beyond the double range throws "overflow".
inline double divide(double a, double b, std::string_view quantity = {}) {
    if (b == 0.0) failComputing("division by zero", quantity);
    const double quotient = a / b;
    if (!std::isfinite(quotient)) failComputing("overflow", quantity);
    return quotient;
}

// x < 0 throws.
double squareRoot(double x, std::string_view quantity = {});
// Natural logarithm; x <= 0 throws.
double logarithm(double x, std::string_view quantity = {});
// In radians; an argument outside [-1, 1] throws.
double arcSine(double x, std::string_view quantity = {});
double arcCosine(double x, std::string_view quantity = {});
// In radians; never fails.
double arcTangent(double x);
// A negative base with a non-whole exponent, zero to a negative power and overflow throw.
double power(double base, double exponent, std::string_view quantity = {});
// e to the x; overflow throws (underflow gives 0).
double exponential(double x, std::string_view quantity = {});

// Returns v; an infinity or NaN (a sum or product that overflowed) throws "overflow".
double finite(double v, std::string_view quantity = {});

// The value a 4-byte real field stores: v rounded to the nearest float. NaN, or a value that rounds
// beyond the float range, throws "overflow"; a value too small for a float becomes 0.
inline float toSingle(double v, std::string_view quantity = {}) {
    // Doubles below FLT_MAX plus half its last step round down to FLT_MAX; from there on (and for
    // NaN) the conversion would leave the float range, which is undefined behaviour, so test first.
    constexpr double kFirstBeyond = std::numeric_limits<float>::max() + 0x1p103;
    if (!(std::fabs(v) < kFirstBeyond)) failComputing("overflow", quantity);
    return static_cast<float>(v);
}

// Rounds to the nearest whole number, a half to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double v);

// The value a 2-byte or 4-byte integer field stores: v rounded half to even; NaN or a rounded value
// outside the field's range throws "overflow".
std::int16_t toInt16(double v, std::string_view quantity = {});
std::int32_t toInt32(double v, std::string_view quantity = {});

// Throws "impossible value" for `quantity` unless `sound`: a computed coefficient that has a number
// but none that the quantity can have (a negative friction coefficient, say).
void requireSound(bool sound, std::string_view quantity);

// Runs `step`; a CalcError from it that names no quantity is thrown again naming `quantity`, so a
// block of formulas is named once. An error that already names one keeps it.
template <class Step>
decltype(auto) computing(std::string_view quantity, Step&& step) {
    try {
        return std::forward<Step>(step)();
    } catch (const CalcError& e) {
        if (!e.quantity().empty()) throw;
        throw CalcError(e.what(), std::string(quantity), e.source());
    }
}

}  // namespace platform
