/*
 * Tests the checked arithmetic: inside its domain each function returns the plain result, and
 * outside it throws CalcError, with a message for division failures. A failure's quantity name
 * comes from the call itself or, failing that, from the enclosing computing block. Conversions to
 * float, 16-bit and 32-bit integers round half to even and refuse values that would not fit,
 * rather than wrapping or giving infinity.
 */
#include "platform/checked.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>

#include "platform/calc_error.h"

namespace platform {
namespace {

using std::numbers::pi;

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

TEST(Checked, DivideGivesQuotientOrThrows) {
    EXPECT_DOUBLE_EQ(divide(7.0, 2.0), 3.5);
    EXPECT_DOUBLE_EQ(divide(-1.0, 4.0), -0.25);
    EXPECT_DOUBLE_EQ(divide(0.0, 5.0), 0.0);
    // 1e-300 / 1e300 is 1e-600, which underflows to 0 and is accepted.
    EXPECT_DOUBLE_EQ(divide(1e-300, 1e300), 0.0);  // underflow is no failure

    // Both signed zeros count as division by zero.
    for (const double zero : {0.0, -0.0}) {
        try {
            divide(1.0, zero);
            FAIL() << "no throw";
        } catch (const CalcError& e) {
            EXPECT_STREQ(e.what(), "division by zero");
        }
    }
    EXPECT_THROW(divide(0.0, 0.0), CalcError);
    try {
        // 1e300 / 1e-300 is 1e600, which overflows and is reported as "overflow".
        divide(1e300, 1e-300);
        FAIL() << "no throw";
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), "overflow");
    }
    // Infinite or NaN operands are refused even when the division itself could be carried out.
    EXPECT_THROW(divide(kInf, 2.0), CalcError);
    EXPECT_THROW(divide(kNaN, 2.0), CalcError);
}

TEST(Checked, FunctionsAtTheEdgesOfTheirDomains) {
    EXPECT_DOUBLE_EQ(squareRoot(0.0), 0.0);
    EXPECT_DOUBLE_EQ(squareRoot(2.25), 1.5);
    // Even a tiny negative value is refused, so there is no tolerance around 0.
    EXPECT_THROW(squareRoot(-1e-12), CalcError);
    EXPECT_THROW(squareRoot(kNaN), CalcError);

    EXPECT_DOUBLE_EQ(logarithm(1.0), 0.0);
    EXPECT_DOUBLE_EQ(logarithm(std::exp(2.0)), 2.0);
    EXPECT_THROW(logarithm(0.0), CalcError);
    EXPECT_THROW(logarithm(-3.0), CalcError);

    EXPECT_DOUBLE_EQ(arcSine(1.0), pi / 2);
    EXPECT_DOUBLE_EQ(arcSine(-1.0), -pi / 2);
    EXPECT_DOUBLE_EQ(arcCosine(-1.0), pi);
    EXPECT_DOUBLE_EQ(arcCosine(1.0), 0.0);
    EXPECT_DOUBLE_EQ(arcCosine(0.5), pi / 3);
    for (const double outside : {1.0000001, -1.0000001, 2.0, kNaN}) {
        EXPECT_THROW(arcSine(outside), CalcError) << outside;
        EXPECT_THROW(arcCosine(outside), CalcError) << outside;
    }

    EXPECT_DOUBLE_EQ(arcTangent(1.0), pi / 4);
    EXPECT_DOUBLE_EQ(arcTangent(kInf), pi / 2);
    // -1e308 is far enough out that its arctangent equals -π/2 in double.
    EXPECT_DOUBLE_EQ(arcTangent(-1e308), -pi / 2);

    EXPECT_DOUBLE_EQ(exponential(0.0), 1.0);
    // exp(-1000) underflows to 0 and is accepted. exp(709) ≈ 8.2e307 fits in a double, while
    // exp(710) ≈ 2.2e308 exceeds DBL_MAX ≈ 1.8e308.
    EXPECT_DOUBLE_EQ(exponential(-1000.0), 0.0);
    EXPECT_NO_THROW(exponential(709.0));
    EXPECT_THROW(exponential(710.0), CalcError);
}

TEST(Checked, PowerOfNegativeAndZeroBases) {
    struct Case {
        double base, exponent, expected;
    };
    // 0^0 gives 1 and 0^2.5 gives 0. Negative bases pass only with whole exponents.
    for (const Case& c : {Case{2, 10, 1024}, Case{-2, 3, -8}, Case{-2, -2, 0.25}, Case{0, 0, 1},
                          Case{0, 2.5, 0}, Case{4, 0.5, 2}, Case{10, -3, 0.001}}) {
        EXPECT_DOUBLE_EQ(power(c.base, c.exponent), c.expected) << c.base << " ^ " << c.exponent;
    }
    EXPECT_THROW(power(-8.0, 1.0 / 3.0), CalcError);  // no real cube root through pow
    EXPECT_THROW(power(-0.5, 0.5), CalcError);
    // A zero base with a negative exponent, either sign of zero, would be infinite.
    EXPECT_THROW(power(0.0, -1.0), CalcError);
    EXPECT_THROW(power(-0.0, -0.5), CalcError);
    // 10^309 exceeds DBL_MAX. With base -10 the odd exponent makes the result -infinity, which is
    // refused too.
    EXPECT_THROW(power(10.0, 309.0), CalcError);
    EXPECT_THROW(power(-10.0, 309.0), CalcError);
}

TEST(Checked, FinitePassesNumbersAndStopsInfinities) {
    EXPECT_DOUBLE_EQ(finite(-12.5), -12.5);
    EXPECT_DOUBLE_EQ(finite(std::numeric_limits<double>::max()), std::numeric_limits<double>::max());
    EXPECT_THROW(finite(1e308 * 10), CalcError);
    EXPECT_THROW(finite(-kInf), CalcError);
    EXPECT_THROW(finite(kNaN), CalcError);
}

TEST(Checked, ToSingleRoundsToNearestFloatAndRefusesWhatDoesNotFit) {
    // The result must equal the float literal, that is, the nearest float.
    EXPECT_EQ(toSingle(0.1), 0.1f);
    EXPECT_EQ(toSingle(-2.675), -2.675f);
    EXPECT_EQ(toSingle(1e-50), 0.0f);  // too small is zero, not a failure
    EXPECT_EQ(toSingle(static_cast<double>(FLT_MAX)), FLT_MAX);
    EXPECT_EQ(toSingle(-static_cast<double>(FLT_MAX)), -FLT_MAX);

    // FLT_MAX's last step is 2^104: up to (not including) half of it above, the value rounds down.
    const double justBelowHalfStep = std::nextafter(FLT_MAX + 0x1p103, 0.0);
    EXPECT_EQ(toSingle(justBelowHalfStep), FLT_MAX);
    // At exactly half a step, ties-to-even rounds up, because FLT_MAX's last bit is odd. That
    // gives 2^128, which a float cannot hold.
    EXPECT_THROW(toSingle(FLT_MAX + 0x1p103), CalcError);
    EXPECT_THROW(toSingle(-(FLT_MAX + 0x1p103)), CalcError);
    EXPECT_THROW(toSingle(1e300), CalcError);
    EXPECT_THROW(toSingle(kInf), CalcError);
    EXPECT_THROW(toSingle(kNaN), CalcError);
}

TEST(Checked, RoundHalfEven) {
    struct Case {
        double value, expected;
    };
    // 0.5 → 0, 1.5 → 2 and -2.5 → -2 go to the even neighbour. Values just off the half round
    // normally. 2^52 + 1 already has no fraction and comes back unchanged.
    for (const Case& c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{3.5, 4}, Case{-0.5, 0},
                          Case{-1.5, -2}, Case{-2.5, -2}, Case{2.4999999, 2}, Case{2.5000001, 3},
                          Case{-2.6, -3}, Case{7, 7}, Case{4503599627370497.0, 4503599627370497.0}}) {
        EXPECT_EQ(roundHalfEven(c.value), c.expected) << c.value;
    }
}

TEST(Checked, ToInt16RoundsHalfEvenAndRefusesOutOfRange) {
    EXPECT_EQ(toInt16(0.5), 0);
    EXPECT_EQ(toInt16(1.5), 2);
    EXPECT_EQ(toInt16(-2.5), -2);
    EXPECT_EQ(toInt16(32767.0), 32767);
    // 32767.4 rounds down to 32767, inside the range.
    EXPECT_EQ(toInt16(32767.4), 32767);
    EXPECT_EQ(toInt16(32766.5), 32766);
    EXPECT_EQ(toInt16(-32768.0), -32768);
    EXPECT_EQ(toInt16(-32768.5), -32768);  // the half goes to the even neighbour, which fits
    // 32767.5 rounds to the even 32768, which does not fit. -32768.6 rounds to -32769.
    for (const double outside : {32767.5, 32768.0, -32768.6, -32769.0, 1e10, kInf, kNaN}) {
        EXPECT_THROW(toInt16(outside), CalcError) << outside;
    }
}

TEST(Checked, ToInt32RoundsHalfEvenAndRefusesOutOfRange) {
    EXPECT_EQ(toInt32(65536.0), 65536);
    // -40000.5 goes to the even -40000.
    EXPECT_EQ(toInt32(-40000.5), -40000);
    EXPECT_EQ(toInt32(2147483647.0), 2147483647);
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in int.
    EXPECT_EQ(toInt32(-2147483648.0), -2147483647 - 1);
    for (const double outside : {2147483647.5, 2147483648.0, -2147483649.0, kNaN, -kInf}) {
        EXPECT_THROW(toInt32(outside), CalcError) << outside;
    }
}

TEST(Checked, EveryFailureCarriesTheQuantityBeingComputed) {
    // Each call passes the name "q", and requireSound(false) throws as well.
    const std::function<void()> failures[] = {
        [] { divide(1.0, 0.0, "q"); }, [] { divide(1e300, 1e-300, "q"); }, [] { squareRoot(-1.0, "q"); },
        [] { logarithm(0.0, "q"); },   [] { arcSine(2.0, "q"); },          [] { arcCosine(-2.0, "q"); },
        [] { power(-8.0, 0.5, "q"); }, [] { power(0.0, -1.0, "q"); },      [] { exponential(710.0, "q"); },
        [] { finite(kNaN, "q"); },     [] { toSingle(1e300, "q"); },       [] { toInt16(40000.0, "q"); },
        [] { toInt32(1e10, "q"); },    [] { requireSound(false, "q"); },
    };
    for (const auto& failure : failures) {
        try {
            failure();
            ADD_FAILURE() << "no throw";
        } catch (const CalcError& e) {
            EXPECT_EQ(e.quantity(), "q") << e.what();
        }
    }
    EXPECT_NO_THROW(requireSound(true, "q"));
    // A call without a name still throws.
    EXPECT_THROW(divide(1.0, 0.0), CalcError);  // unnamed still fails
}

TEST(Checked, ABlockNamesOnlyTheFailuresThatNameNothing) {
    const auto quantityOf = [](const std::function<void()>& step) {
        try {
            // computing wraps the step, and an inner name is kept over the outer one.
            computing("outer", step);
        } catch (const CalcError& e) {
            return e.quantity();
        }
        return std::string("no throw");
    };
    EXPECT_EQ(quantityOf([] { divide(1.0, 0.0); }), "outer");
    EXPECT_EQ(quantityOf([] { divide(1.0, 0.0, "inner"); }), "inner");
    EXPECT_EQ(quantityOf([] {}), "no throw");
    // When the step succeeds, computing returns its value.
    EXPECT_EQ(computing("q", [] { return divide(6.0, 3.0); }), 2.0);
}

}  // namespace
}  // namespace platform
