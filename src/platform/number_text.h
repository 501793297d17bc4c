#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Numbers as text: the mask formatting of the screens and the report, the leading-numeric reading of
// typed text, and the print forms in which the project file stores whole numbers and truth values.
// Nothing here depends on the locale: the decimal point is always "." and the separator ",".
namespace platform {

// A mask of digit places, as formatNumber below reads it, laid out. One written as a literal where it
// is used is read as the program is compiled, so a malformed one does not compile.
class NumberMask {
public:
    template <std::size_t N>
    consteval NumberMask(const char (&mask)[N]) : NumberMask(std::string_view(mask)) {}
    // Throws std::invalid_argument for a malformed mask.
    explicit constexpr NumberMask(std::string_view mask);

    int minIntegerDigits = 0;  // "0" places before the point
    bool grouped = false;      // a "," before the point
    int decimals = 0;          // digit places after the point
    int minDecimals = 0;       // decimal places up to the last "0", always shown
};

// Formats a value with a mask of digit places: "0" a digit always shown, "#" a digit shown only when
// significant, one "." for the decimal point, and "," anywhere before the point for a comma every
// three integer digits ("0.000", "0.0#", "##,###"). The value is rounded half away from zero at the
// last decimal place of the mask. Integer digits are never cut; "#" places before the point show no
// leading zero, so "#.##" gives ".5" for 0.5 and "##,###" gives "" for 0. The point is left out when
// no decimal digit is shown. A value shown as zero gets no minus sign ("-0.001" with "0.00" is
// "0.00"); any other negative value gets a leading "-".
// The rounding works on decimal digits, not on the binary value: a double is taken at 15 significant
// digits (1.005 with "0.00" is "1.01"), a float at the fewest digits that read back to the same
// float (2.675f with "0.00" is "2.68").
// Throws CalcError for an infinity or NaN, and std::invalid_argument for a malformed mask.
std::string formatNumber(double value, NumberMask mask);
std::string formatNumber(float value, NumberMask mask);

// A mask that is no literal where it is used (a name, a table's field, built text) is read at each
// call, after the value is found finite.
std::string formatNumberReadingMask(double value, std::string_view mask);
std::string formatNumberReadingMask(float value, std::string_view mask);
// Any text but a literal: a literal picks the overloads above.
template <class Text>
concept MaskText = std::convertible_to<const Text&, std::string_view> && !std::is_array_v<Text>;
template <MaskText Text>
std::string formatNumber(double value, const Text& mask) {
    return formatNumberReadingMask(value, mask);
}
template <MaskText Text>
std::string formatNumber(float value, const Text& mask) {
    return formatNumberReadingMask(value, mask);
}

// Throws std::invalid_argument naming the mask. Not constexpr, so that reaching it while a literal mask
// is read as the program is compiled stops the compilation there.
[[noreturn]] void refuseNumberMask(const char* problem, std::string_view mask);

constexpr NumberMask::NumberMask(std::string_view mask) {
    bool afterPoint = false;
    bool anyPlace = false;
    for (const char ch : mask) {
        switch (ch) {
            case '0':
                anyPlace = true;
                if (afterPoint) {
                    minDecimals = ++decimals;
                } else {
                    ++minIntegerDigits;
                }
                break;
            case '#':
                anyPlace = true;
                if (afterPoint) ++decimals;
                break;
            case '.':
                if (afterPoint) refuseNumberMask("bad number mask: ", mask);
                afterPoint = true;
                break;
            case ',':
                if (afterPoint) refuseNumberMask("bad number mask: ", mask);
                grouped = true;
                break;
            default: refuseNumberMask("bad number mask: ", mask);
        }
    }
    if (!anyPlace) refuseNumberMask("number mask without digit places: ", mask);
}

// Reads the leading numeric part of a text, as typed numbers are read: blanks (space, tab, CR, LF)
// are skipped anywhere in it ("1 . 5" is 1.5); then an optional sign, digits with at most one point,
// and an optional exponent E or D in either case with an optional sign ("1D2" is 100, "2E" is 2). The
// first other character ends the number, a comma included ("1,234" is 1); full-width digits are not
// digits. "&H" and "&O" start a hexadecimal or octal whole number: up to FFFF it is a 2-byte integer
// ("&HFFFF" is -1), up to FFFFFFFF a 4-byte one ("&H10000" is 65536, "&HFFFFFFFF" is -1); beyond
// that, or a decimal number beyond the double range ("1e400"), throws CalcError. A number too small
// for a double reads as 0, and so does a text with no number at all.
double readNumber(std::string_view text);

// Reads a text that is wholly a plain decimal of at most 15 digits, as most typed and stored numbers
// are ("125", "-0.412", "5.", ".5"): its value, which readNumber and readWholeTypedNumber both give
// for it. Nothing for any other text, which those read in full.
std::optional<double> readPlainDecimal(std::string_view text);

// Reads typed text that must be wholly one number, as the commands require of their boxes: blanks
// (space, tab, CR, LF) around it are allowed, and the rest must be one number in the syntax
// readNumber reads, with digits wherever that syntax needs them and nothing else before, inside or
// after it ("1O", "12m", "1,5", "1 2", "2E", "-" and "." are no numbers, nor are full-width digits).
// A number beyond the double range reads as an infinity of its sign. Any other text, the empty one
// included, gives no value.
std::optional<double> readWholeTypedNumber(std::string_view text);

// The print form of a whole number in the project file: " 1 ", " 0 ", "-1 ".
std::string printForm(long long value);

// The print form of a truth value: "True" or "False". Only a bool argument picks this overload, so an
// int goes to the whole-number form.
template <std::same_as<bool> Bool>
std::string printForm(Bool value) {
    return value ? "True" : "False";
}

// Reads a project-file line as a truth value. Blanks around the text are ignored; "True" and "False"
// in any letter case, "#TRUE#" and "#FALSE#", or a number (true unless 0). Any other text, the empty
// one included, is a failing read: throws CalcError.
bool readTruth(std::string_view text);

// Reads a project-file line as a whole number: blanks around it are ignored and the rest must be one
// number in the syntax readNumber reads (no inner blanks, no trailing text), rounded half to even
// (" 2.5 " is 2). Any other text, the empty one included, or a value beyond the long long range
// throws CalcError. Fitting it into a smaller field is left to toInt16 / toInt32.
long long readWholeNumber(std::string_view text);

}  // namespace platform
