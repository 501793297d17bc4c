/*
 * Implements the checked helpers. Where a function has a domain, the argument is tested before the
 * standard function is called, and where overflow is possible, the result is tested for finiteness
 * afterwards. Every failure is thrown through failComputing as a CalcError naming the quantity,
 * and the integer conversions round half to even before the range test.
 */
#include "platform/checked.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/calc_error.h"

namespace platform {

void failComputing(const char* what, std::string_view quantity) {
    throw CalcError(what, std::string(quantity));
}

namespace {

// Any infinity or NaN is reported as "overflow", whatever produced it.
double checkedResult(double result, std::string_view quantity) {
    if (!std::isfinite(result)) failComputing("overflow", quantity);
    return result;
}

void requireArgument(bool valid, const char* what, std::string_view quantity) {
    if (!valid) failComputing(what, quantity);
}

template <typename Int>
Int toInteger(double v, std::string_view quantity) {
    // Rounding comes before the range test: for int16, 32767.4 passes as 32767, but 32767.5 rounds
    // to the even 32768 and fails.
    const double r = roundHalfEven(v);
    // Written so that NaN fails the test as well.
    if (!(r >= std::numeric_limits<Int>::min() && r <= std::numeric_limits<Int>::max())) {
        failComputing("overflow", quantity);
    }
    return static_cast<Int>(r);
}

}  // namespace

double squareRoot(double x, std::string_view quantity) {
    requireArgument(x >= 0.0, "square root of a negative number", quantity);
    return checkedResult(std::sqrt(x), quantity);
}

double logarithm(double x, std::string_view quantity) {
    requireArgument(x > 0.0, "logarithm of a number that is not positive", quantity);
    return checkedResult(std::log(x), quantity);
}

double arcSine(double x, std::string_view quantity) {
    requireArgument(x >= -1.0 && x <= 1.0, "arc sine outside -1 to 1", quantity);
    // Inside [-1, 1] asin cannot overflow, so its result is not tested; the same holds for acos.
    return std::asin(x);
}

double arcCosine(double x, std::string_view quantity) {
    requireArgument(x >= -1.0 && x <= 1.0, "arc cosine outside -1 to 1", quantity);
    return std::acos(x);
}

double arcTangent(double x) { return std::atan(x); }

double power(double base, double exponent, std::string_view quantity) {
    // The whole-number test uses trunc, so (-8) to the 3 passes while (-8) to the 1/3 throws.
    requireArgument(!(base < 0.0 && exponent != std::trunc(exponent)),
                    "negative number to a fractional power", quantity);
    // Zero to a negative power is reported as a division by zero rather than as the infinity pow
    // gives.
    if (base == 0.0 && exponent < 0.0) failComputing("division by zero", quantity);
    return checkedResult(std::pow(base, exponent), quantity);
}

double exponential(double x, std::string_view quantity) { return checkedResult(std::exp(x), quantity); }

double finite(double v, std::string_view quantity) { return checkedResult(v, quantity); }

double roundHalfEven(double v) {
    // An exact half is halved, rounded and doubled: 2.5 gives round(1.25) = 1, then 2, and 3.5
    // gives round(1.75) = 2, then 4.
    if (std::fabs(v - std::trunc(v)) == 0.5) return 2.0 * std::round(v / 2.0);
    return std::round(v);
}

std::int16_t toInt16(double v, std::string_view quantity) { return toInteger<std::int16_t>(v, quantity); }

std::int32_t toInt32(double v, std::string_view quantity) { return toInteger<std::int32_t>(v, quantity); }

void requireSound(bool sound, std::string_view quantity) {
    if (!sound) failComputing("impossible value", quantity);
}

}  // namespace platform
