#pragma once

#include <cstdint>

// Arithmetic that throws platform::CalcError where the plain operation would give an infinity or a
// NaN, so a failing formula ends its step instead of spreading a meaningless value into the results.
namespace platform {

// b == 0 throws "division by zero"; a quotient beyond the double range throws "overflow".
double divide(double a, double b);

// x < 0 throws.
double squareRoot(double x);
// Natural logarithm; x <= 0 throws.
double logarithm(double x);
// In radians; an argument outside [-1, 1] throws.
double arcSine(double x);
double arcCosine(double x);
// In radians; never fails.
double arcTangent(double x);
// A negative base with a non-whole exponent, zero to a negative power and overflow throw.
double power(double base, double exponent);
// e to the x; overflow throws (underflow gives 0).
double exponential(double x);

// Returns v; an infinity or NaN (a sum or product that overflowed) throws "overflow".
double finite(double v);

// The value a 4-byte real field stores: v rounded to the nearest float. NaN, or a value that rounds
// beyond the float range, throws "overflow"; a value too small for a float becomes 0.
float toSingle(double v);

// Rounds to the nearest whole number, a half to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double v);

// The value a 2-byte or 4-byte integer field stores: v rounded half to even; NaN or a rounded value
// outside the field's range throws "overflow".
std::int16_t toInt16(double v);
std::int32_t toInt32(double v);

}  // namespace platform
