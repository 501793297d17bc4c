#include "platform/checked.h"

#include <cmath>
#include <limits>

#include "platform/calc_error.h"

namespace platform {

namespace {

double checkedResult(double result) {
    if (!std::isfinite(result)) throw CalcError("overflow");
    return result;
}

void requireArgument(bool valid, const char* what) {
    if (!valid) throw CalcError(what);
}

template <typename Int>
Int toInteger(double v) {
    const double r = roundHalfEven(v);
    // Written so that NaN fails the test as well.
    if (!(r >= std::numeric_limits<Int>::min() && r <= std::numeric_limits<Int>::max())) {
        throw CalcError("overflow");
    }
    return static_cast<Int>(r);
}

}  // namespace

double divide(double a, double b) {
    if (b == 0.0) throw CalcError("division by zero");
    return checkedResult(a / b);
}

double squareRoot(double x) {
    requireArgument(x >= 0.0, "square root of a negative number");
    return checkedResult(std::sqrt(x));
}

double logarithm(double x) {
    requireArgument(x > 0.0, "logarithm of a number that is not positive");
    return checkedResult(std::log(x));
}

double arcSine(double x) {
    requireArgument(x >= -1.0 && x <= 1.0, "arc sine outside -1 to 1");
    return std::asin(x);
}

double arcCosine(double x) {
    requireArgument(x >= -1.0 && x <= 1.0, "arc cosine outside -1 to 1");
    return std::acos(x);
}

double arcTangent(double x) { return std::atan(x); }

double power(double base, double exponent) {
    requireArgument(!(base < 0.0 && exponent != std::trunc(exponent)),
                    "negative number to a fractional power");
    if (base == 0.0 && exponent < 0.0) throw CalcError("division by zero");
    return checkedResult(std::pow(base, exponent));
}

double exponential(double x) { return checkedResult(std::exp(x)); }

double finite(double v) { return checkedResult(v); }

float toSingle(double v) {
    // Doubles below FLT_MAX plus half its last step round down to FLT_MAX; from there on (and for
    // NaN) the conversion would leave the float range, which is undefined behaviour, so test first.
    constexpr double kFirstBeyond = std::numeric_limits<float>::max() + 0x1p103;
    if (!(std::fabs(v) < kFirstBeyond)) throw CalcError("overflow");
    return static_cast<float>(v);
}

double roundHalfEven(double v) {
    if (std::fabs(v - std::trunc(v)) == 0.5) return 2.0 * std::round(v / 2.0);
    return std::round(v);
}

std::int16_t toInt16(double v) { return toInteger<std::int16_t>(v); }

std::int32_t toInt32(double v) { return toInteger<std::int32_t>(v); }

}  // namespace platform
