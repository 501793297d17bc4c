#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/calc_error.h"

namespace platform {
namespace {

struct FormatCase {
    double value;
    const char* mask;
    const char* expected;
};

TEST(FormatNumber, MasksOfTheProgram) {
    for (const FormatCase& c : {
             FormatCase{2.5, "0", "3"},
             {24, "0", "24"},
             {1.5, "0.0#", "1.5"},
             {1.25, "0.0#", "1.25"},
             {7, "0.0#", "7.0"},
             {8, "0.0#", "8.0"},
             {0.73, "0.0#", "0.73"},
             {0.297, "0.0#", "0.3"},
             {0.1275, "0.0#", "0.13"},
             {30, "0.0#", "30.0"},
             {0.1, "0.000", "0.100"},
             {20, "0.00", "20.00"},
             {12.34, "0.0", "12.3"},
             {0.05, "0.0000", "0.0500"},
             {3.14159, "0.00000", "3.14159"},
             {0.577, "0.00#", "0.577"},
             {0.5, "0.00#", "0.50"},
             {0.1234, "0.0##", "0.123"},
             {0.1, "0.0##", "0.1"},
             {0.12345, "0.00##", "0.1235"},
             {0.2, "0.0###", "0.2"},
             {0.1275, "0.0###", "0.1275"},
             {-0.5, "0.0#", "-0.5"},
             {-12.3456, "0.000", "-12.346"},
         }) {
        EXPECT_EQ(formatNumber(c.value, c.mask), c.expected) << c.value << " with " << c.mask;
    }
}

TEST(FormatNumber, ThousandsMaskOfFigureDimensions) {
    for (const FormatCase& c : {
             FormatCase{0, "##,###", ""},
             {0.49, "##,###", ""},
             {-0.49, "##,###", ""},  // shown as nothing: no lone minus sign either
             {0.5, "##,###", "1"},
             {350, "##,###", "350"},
             {999.5, "##,###", "1,000"},
             {2500, "##,###", "2,500"},
             {-2500, "##,###", "-2,500"},
             {12345.4, "##,###", "12,345"},
             {1234567, "##,###", "1,234,567"},
             {1e20, "##,###", "100,000,000,000,000,000,000"},
         }) {
        EXPECT_EQ(formatNumber(c.value, c.mask), c.expected) << c.value;
    }
}

TEST(FormatNumber, RoundsHalfAwayFromZeroOnDecimalDigits) {
    for (const FormatCase& c : {
             // Below the half in binary, exactly the half in the 15 digits a double holds.
             FormatCase{1.005, "0.00", "1.01"},
             {-1.005, "0.00", "-1.01"},
             {2.675, "0.00", "2.68"},
             {0.285, "0.00", "0.29"},
             {1234.5675, "0.000", "1234.568"},
             {0.125, "0.00", "0.13"},
             {-2.5, "0", "-3"},
             {0.5, "0", "1"},
             {9.9995, "0.000", "10.000"},  // the carry runs into a new integer digit
             {99.995, "0.0#", "100.0"},
             {0.006, "0.00", "0.01"},  // the rounding digit is the first significant one
             {0.004, "0.00", "0.00"},
             {0.0004, "0.00", "0.00"},
             {0.0005, "0.000", "0.001"},
             {0.00049999, "0.000", "0.000"},
             {123456789012345678.0, "0", "123456789012346000"},  // 15 significant digits
         }) {
        EXPECT_EQ(formatNumber(c.value, c.mask), c.expected) << c.value << " with " << c.mask;
    }
}

TEST(FormatNumber, ValueShownAsZeroHasNoMinusSign) {
    EXPECT_EQ(formatNumber(-0.001, "0.00"), "0.00");
    EXPECT_EQ(formatNumber(-0.4, "0"), "0");
    EXPECT_EQ(formatNumber(-0.0, "0.0#"), "0.0");
    EXPECT_EQ(formatNumber(-0.005, "0.00"), "-0.01");
}

TEST(FormatNumber, GeneralMasks) {
    for (const FormatCase& c : {
             FormatCase{0.5, "#.##", ".5"},
             {0, "#.##", ""},
             {1.5, "#.##", "1.5"},
             {7, "0.##", "7"},  // no decimal digit shown: no point either
             {5, "000", "005"},
             {5, "00,000", "00,005"},
             {1234.5, "#,##0.00", "1,234.50"},
             {-1234.5, "#,##0", "-1,235"},
             {123456, "0", "123456"},  // integer digits are never cut to the mask
         }) {
        EXPECT_EQ(formatNumber(c.value, c.mask), c.expected) << c.value << " with " << c.mask;
    }
}

TEST(FormatNumber, FloatRoundsFromItsShortestDigits) {
    // The float nearest 2.675 lies below it; its shortest form "2.675" rounds up.
    EXPECT_EQ(formatNumber(2.675f, "0.00"), "2.68");
    EXPECT_EQ(formatNumber(1.005f, "0.00"), "1.01");
    EXPECT_EQ(formatNumber(-1.005f, "0.00"), "-1.01");
    EXPECT_EQ(formatNumber(0.1f, "0.000"), "0.100");
    EXPECT_EQ(formatNumber(0.3f, "0.0000000000"), "0.3000000000");
    EXPECT_EQ(formatNumber(0.1275f, "0.0###"), "0.1275");
    EXPECT_EQ(formatNumber(2500.0f, "##,###"), "2,500");
    EXPECT_EQ(formatNumber(-0.0f, "0.00"), "0.00");
    EXPECT_EQ(formatNumber(FLT_MAX, "##,###"), "340,282,350,000,000,000,000,000,000,000,000,000,000");
    // The same float widened to double shows its binary value at 15 digits: 2.67499995231628.
    EXPECT_EQ(formatNumber(static_cast<double>(2.675f), "0.00"), "2.67");
}

// Every decimal of up to six significant digits with one place more than the mask, as a float and as
// a double: both hold those digits exactly as their decimal form, so the last digit alone rounds,
// and a final 5 rounds away from zero whichever side of it the binary value lies.
TEST(FormatNumber, DecimalsOneDigitPastTheMaskRoundOnThatDigit) {
    const auto text = [](long long scaled, int decimals) {
        std::string digits = std::to_string(scaled);
        if (decimals == 0) return digits;
        digits.insert(
            0, static_cast<std::size_t>(std::max(0, decimals + 1 - static_cast<int>(digits.size()))), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
        return digits;
    };
    for (int decimals = 0; decimals <= 5; ++decimals) {
        const std::string mask =
            decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
        for (long long typed = 0; typed < 1'000'000; typed += typed < 30'000 ? 1 : 997) {
            const std::string typedText = text(typed, decimals + 1);
            const std::string expected = text((typed + 5) / 10, decimals);
            const std::string negative = (typed + 5) / 10 == 0 ? expected : "-" + expected;
            const float f = std::stof(typedText);
            const double d = std::stod(typedText);
            ASSERT_EQ(formatNumber(f, mask), expected) << typedText << "f with " << mask;
            ASSERT_EQ(formatNumber(-f, mask), negative) << "-" << typedText << "f with " << mask;
            ASSERT_EQ(formatNumber(d, mask), expected) << typedText << " with " << mask;
            ASSERT_EQ(formatNumber(-d, mask), negative) << "-" << typedText << " with " << mask;
        }
    }
}

// A whole number takes the same digits as any other: the shortest float's, or a double's 15
// significant digits, even where they are not the whole number itself.
TEST(FormatNumber, WholeNumbersKeepTheirDecimalDigits) {
    EXPECT_EQ(formatNumber(16777215.0f, "0"), "16777215");
    EXPECT_EQ(formatNumber(16777216.0f, "##,###"), "16,777,216");
    EXPECT_EQ(formatNumber(123456792.0f, "0"), "123456790");  // the float nearest 123456789
    EXPECT_EQ(formatNumber(-4096.0f, "00000"), "-04096");
    EXPECT_EQ(formatNumber(-0.0, "##,###"), "");
    EXPECT_EQ(formatNumber(999999999999999.0, "#,##0"), "999,999,999,999,999");
    EXPECT_EQ(formatNumber(1234567890123456789.0, "0"), "1234567890123460000");
}

// Whole numbers on either side of each power of ten, where the count of their digits changes, bare
// and padded with zeros to sixteen places.
TEST(FormatNumber, WholeNumbersAroundEachPowerOfTen) {
    const auto padded = [](const std::string& digits) {
        return std::string(16 - digits.size(), '0') + digits;
    };
    long long power = 1;
    for (int digits = 1; digits <= 15; ++digits) {
        power *= 10;
        for (const long long whole : {power - 1, power}) {
            const std::string text = std::to_string(whole);
            EXPECT_EQ(formatNumber(static_cast<double>(whole), "0"), text);
            EXPECT_EQ(formatNumber(-static_cast<double>(whole), "0000000000000000"), "-" + padded(text));
            if (whole < 16777216) {
                EXPECT_EQ(formatNumber(static_cast<float>(whole), "0"), text);
                EXPECT_EQ(formatNumber(static_cast<float>(whole), "0000000000000000"), padded(text));
            }
        }
    }
}

TEST(FormatNumber, RefusesWhatItCannotShow) {
    EXPECT_THROW(formatNumber(std::numeric_limits<double>::infinity(), "0"), CalcError);
    EXPECT_THROW(formatNumber(-std::numeric_limits<float>::infinity(), "0"), CalcError);
    EXPECT_THROW(formatNumber(std::nan(""), "0.00"), CalcError);
    for (const char* mask : {"", ".", ",", "0.0.0", "0.0,0", "0.00 ", "x0", "0%"}) {
        EXPECT_THROW(formatNumber(1.0, mask), std::invalid_argument) << '"' << mask << '"';
    }
}

TEST(FormatNumber, MalformedMaskIsNamedInItsMessage) {
    struct MaskCase {
        const char* mask;
        const char* message;
    };
    for (const MaskCase& c : {
             MaskCase{"0.0.0", "bad number mask: 0.0.0"},
             {"0.0,0", "bad number mask: 0.0,0"},
             {"x0", "bad number mask: x0"},
             {"", "number mask without digit places: "},
             {",", "number mask without digit places: ,"},
             {".", "number mask without digit places: ."},
         }) {
        try {
            formatNumber(1.0f, c.mask);
            ADD_FAILURE() << '"' << c.mask << "\" was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // A value that cannot be shown is refused before its mask is read (a malformed literal mask does
    // not compile, so this one is named).
    const std::string_view malformed = "x";
    EXPECT_THROW(formatNumber(std::nanf(""), malformed), CalcError);
}

TEST(FormatNumber, FloatsAtTheEndsOfTheirRange) {
    struct FloatCase {
        float value;
        const char* mask;
        const char* expected;
    };
    for (const FloatCase& c : {
             FloatCase{0.0f, "0.000", "0.000"},
             {std::numeric_limits<float>::denorm_min(), "0.000", "0.000"},
             {-std::numeric_limits<float>::denorm_min(), "0.0#", "0.0"},
             {FLT_MIN, "0.00000", "0.00000"},
             {FLT_MAX, "0", "340282350000000000000000000000000000000"},
             {-FLT_MAX, "##,###", "-340,282,350,000,000,000,000,000,000,000,000,000,000"},
         }) {
        EXPECT_EQ(formatNumber(c.value, c.mask), c.expected) << c.value << " \"" << c.mask << '"';
    }
}

struct ReadCase {
    const char* text;
    double expected;
};

TEST(ReadNumber, LeadingNumericPrefix) {
    for (
        const ReadCase& c : {
            ReadCase{"", 0}, {"abc", 0},     {"12", 12},     {"12abc", 12},  {"+4.5", 4.5},
            {"-.5", -0.5},   {".5", 0.5},    {"1.", 1},      {"1.2.3", 1.2}, {"1,234", 1},
            {"-", 0},        {".", 0},       {"+-1", 0},     {"0.1", 0.1},   {"007", 7},
            {"1e3", 1000},   {"1E-2", 0.01}, {"1D2", 100},   {"1d+2", 100},  {"2E", 2},
            {"2E+", 2},      {"2ex", 2},     {"1e2.5", 100}, {"E5", 0},      {"123456789.125", 123456789.125},
        }) {
        EXPECT_EQ(readNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

// Fifteen digits and fewer are read as digits over a power of ten, longer ones otherwise: on both
// sides of that limit the value is the double nearest the decimal.
TEST(ReadNumber, DecimalsAroundFifteenDigitsReadAsTheNearestDouble) {
    for (const char* text :
         {"123456789012345", "1234567890123456", "9007199254740993", "0.123456789012345",
          "0.1234567890123456", "-99999999999999.9", "999999999999999.9", "0.30000000000000004",
          "-0.000000000000001", "000000000000000.5", "2.675", "-1.005"}) {
        const double nearest = std::strtod(text, nullptr);
        EXPECT_EQ(readNumber(text), nearest) << text;
        EXPECT_EQ(readWholeTypedNumber(text), nearest) << text;
        EXPECT_EQ(readNumber(std::string(text) + "x"), nearest) << text << "x";
    }
}

TEST(ReadNumber, BlanksAreSkippedInsideTheNumber) {
    for (const ReadCase& c : {
             ReadCase{" 1 2", 12},
             {"1 . 5", 1.5},
             {"\t-\r\n3", -3},
             {" - 2 . 5 e - 1 x", -0.25},
             {"  ", 0},
             {"& H 1F", 31},
         }) {
        EXPECT_EQ(readNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(ReadNumber, FullWidthDigitsAreNotDigits) {
    EXPECT_EQ(readNumber("１２"), 0);
    EXPECT_EQ(readNumber("12３"), 12);
    EXPECT_EQ(readNumber("　12"), 0);  // an ideographic blank is no blank either
}

TEST(ReadNumber, HexadecimalAndOctalWholeNumbers) {
    for (const ReadCase& c : {
             ReadCase{"&H1F", 31},
             {"&h1f", 31},
             {"&O17", 15},
             {"&o17", 15},
             {"&H7FFF", 32767},
             {"&H8000", -32768},  // up to FFFF the bits of a 2-byte integer
             {"&HFFFF", -1},
             {"&O177777", -1},
             {"&H0000FFFF", -1},
             {"&H10000", 65536},  // beyond FFFF a 4-byte integer
             {"&H80000000", -2147483648.0},
             {"&HFFFFFFFF", -1},
             {"&HFG", 15},
             {"&O18", 1},
             {"&H", 0},
             {"&O8", 0},
             {"&X1", 0},
             {"&", 0},
             {"-&H10", 0},
         }) {
        EXPECT_EQ(readNumber(c.text), c.expected) << '"' << c.text << '"';
    }
    EXPECT_THROW(readNumber("&H100000000"), CalcError);
    EXPECT_THROW(readNumber("&O40000000000"), CalcError);
}

TEST(ReadNumber, LimitsOfTheDoubleRange) {
    EXPECT_EQ(readNumber("1.7976931348623157e308"), std::numeric_limits<double>::max());
    EXPECT_EQ(readNumber("0.00001e312"), 1e307);
    EXPECT_EQ(readNumber("1e-400"), 0);
    EXPECT_EQ(readNumber("0e99999999999999999999"), 0);
    // Small despite the large exponent: four hundred zeros after the point come first.
    EXPECT_EQ(readNumber("0." + std::string(400, '0') + "1e10"), 0);
    EXPECT_EQ(readNumber("4.9e-324"), std::numeric_limits<double>::denorm_min());

    for (const char* text :
         {"1e400", "-1e400", "1.7976931348623159e308", "100000e304", "1D99999", "1e99999999999999999999"}) {
        EXPECT_THROW(readNumber(text), CalcError) << text;
    }
    EXPECT_THROW(readNumber(std::string(400, '9')), CalcError);
}

TEST(ReadNumber, MinusZeroReadsAsPlainZero) {
    EXPECT_FALSE(std::signbit(readNumber("-0")));
    EXPECT_FALSE(std::signbit(readNumber("-1e-400")));
    EXPECT_EQ(formatNumber(readNumber("-0.000"), "0.0"), "0.0");
}

TEST(PrintForm, WholeNumbersAndTruthValues) {
    EXPECT_EQ(printForm(1), " 1 ");  // an int goes to the whole-number form
    EXPECT_EQ(printForm(0), " 0 ");
    EXPECT_EQ(printForm(-1), "-1 ");
    EXPECT_EQ(printForm(20LL), " 20 ");
    EXPECT_EQ(printForm(-32768), "-32768 ");
    EXPECT_EQ(printForm(LLONG_MIN), "-9223372036854775808 ");
    EXPECT_EQ(printForm(true), "True");
    EXPECT_EQ(printForm(false), "False");
}

TEST(ReadTruth, WordsAndNumbers) {
    for (const char* text : {"True", "TRUE", "true", " True \r\n", "#TRUE#", "#true#", "1", "-1", " -1 ",
                             "0.5", "&HFFFF", "1e3"}) {
        EXPECT_TRUE(readTruth(text)) << '"' << text << '"';
    }
    for (const char* text :
         {"False", "FALSE", "false", "\tFalse", "#FALSE#", "0", " 0 ", "0.0", "-0", "0e5"}) {
        EXPECT_FALSE(readTruth(text)) << '"' << text << '"';
    }
}

TEST(ReadTruth, AnyOtherTextFails) {
    for (const char* text :
         {"", "  ", "abc", "Truee", "T rue", "Yes", "#TRUE", "1 2", "1x", "1,0", "１", "-", "&H"}) {
        EXPECT_THROW(readTruth(text), CalcError) << '"' << text << '"';
    }
}

TEST(ReadWholeNumber, NumbersRoundedHalfToEven) {
    struct Case {
        const char* text;
        long long expected;
    };
    for (const Case& c : {
             Case{" 1 ", 1},
             {"-1 ", -1},
             {"0", 0},
             {"\t7\r\n", 7},
             {"+5", 5},
             {"2.5", 2},
             {"3.5", 4},
             {"-2.5", -2},
             {"2.51", 3},
             {"1.", 1},
             {".5", 0},
             {"1e2", 100},
             {"1D1", 10},
             {"&HFFFF", -1},
             {"&H10000", 65536},
             {"40000", 40000},  // a value too big for a 2-byte field is the caller's to refuse
             {"-9223372036854775808", LLONG_MIN},
         }) {
        EXPECT_EQ(readWholeNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(ReadWholeNumber, AnyOtherTextFails) {
    for (const char* text : {"", " ", "abc", "True", "1 2", "12abc", "1,234", "1e", "1e+", ".", "-", "&H",
                             "&HFG", "１２", "1e400", "1e19", "-1e19"}) {
        EXPECT_THROW(readWholeNumber(text), CalcError) << '"' << text << '"';
    }
}

// A typed box must hold wholly a number: what the leading-numeric reading would quietly cut short
// ("1O" as 1) or read as 0 ("１２") is no number at all.
TEST(ReadWholeTypedNumber, OnlyTextThatIsWhollyANumber) {
    for (const ReadCase& c : {
             ReadCase{"12", 12},
             {" 12 ", 12},
             {"\t-0.5\r\n", -0.5},
             {"+4.5", 4.5},
             {".5", 0.5},
             {"1.", 1},
             {"1e3", 1000},
             {"1D2", 100},
             {"&H7FFF", 32767},
             {"&HFFFF", -1},
             {"-0", 0},
         }) {
        EXPECT_EQ(readWholeTypedNumber(c.text), c.expected) << '"' << c.text << '"';
    }
    for (const char* text :
         {"",      " ",   "1O", "abc", "１２",  "1２", "1,5",  "12m",  "-",    ".",  "+",   "1 2",
          "1 . 5", "- 5", "2E", "2E+", "1.2.3", "&H",  "&HFG", "　12", "12　", "e5", "0x10"}) {
        EXPECT_EQ(readWholeTypedNumber(text), std::nullopt) << '"' << text << '"';
    }
}

// A plain decimal is what both readers read of it, to the bit; any other text, the longer decimals
// included, is left to them.
TEST(ReadPlainDecimal, ReadsWhatBothReadersReadOfIt) {
    for (const char* text : {"125", "-0.412", "5.", ".5", "+4.5", "-0", "007", "0", "123456789012345",
                             ".123456789012345", "-99999999999999.9", "2.675"}) {
        const std::optional<double> plain = readPlainDecimal(text);
        ASSERT_TRUE(plain) << text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*plain), std::bit_cast<std::uint64_t>(readNumber(text)))
            << text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*plain),
                  std::bit_cast<std::uint64_t>(readWholeTypedNumber(text).value()))
            << text;
    }
    for (const char* text : {"", "-", ".", "+.", " 1", "1 ", "1e3", "1,5", "1.2.3", "--1", "&H10", "１２",
                             "1234567890123456", "0.123456789012345", "12m"}) {
        EXPECT_EQ(readPlainDecimal(text), std::nullopt) << '"' << text << '"';
    }
}

// Blanks around a number, as a project file's whole numbers have them, change nothing to the bit:
// the short decimals read at once as the longer ones read by the scanner, -0 as 0 like them.
TEST(ReadWholeTypedNumber, BlanksAroundANumberChangeNothingToTheBit) {
    for (const std::string text : {"0", "-0", "+7", "5.", ".5", "-0.412", "2.675", "123456789012345",
                                   "1234567890123456", "9007199254740993", "-99999999999999.9", "1e3"}) {
        const std::optional<double> bare = readWholeTypedNumber(text);
        ASSERT_TRUE(bare) << text;
        for (const std::string& wrapped : {" " + text + " ", "\t" + text + "\r\n", "  " + text}) {
            const std::optional<double> read = readWholeTypedNumber(wrapped);
            ASSERT_TRUE(read) << '"' << wrapped << '"';
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(*bare))
                << '"' << wrapped << '"';
        }
    }
    for (const char* text : {" - 5 ", " 1 2 ", " . ", " + ", " 1.2.3 ", " --1 ", "\t5.5.\t"}) {
        EXPECT_EQ(readWholeTypedNumber(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(ReadWholeTypedNumber, BeyondTheDoubleRangeIsAnInfinityOfItsSign) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(readWholeTypedNumber("1e400"), inf);
    EXPECT_EQ(readWholeTypedNumber("-1e400"), -inf);
    EXPECT_EQ(readWholeTypedNumber(std::string(400, '9')), inf);
    EXPECT_EQ(readWholeTypedNumber("&H100000000"), inf);
    EXPECT_EQ(readWholeTypedNumber("1e-400"), 0);
    // The leading-numeric reading still refuses them as it stores them.
    EXPECT_THROW(readNumber("1e400"), CalcError);
    EXPECT_THROW(readNumber("&H100000000"), CalcError);
}

TEST(PrintForm, ReadsBackWhatItWrites) {
    for (const long long value : {-32768LL, -20LL, -1LL, 0LL, 1LL, 20LL, 32767LL, 1234567890123LL}) {
        EXPECT_EQ(readWholeNumber(printForm(value)), value);
    }
    EXPECT_TRUE(readTruth(printForm(true)));
    EXPECT_FALSE(readTruth(printForm(false)));
}

}  // namespace
}  // namespace platform
