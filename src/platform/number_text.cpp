#include "platform/number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <type_traits>

#include "platform/calc_error.h"
#include "platform/checked.h"

namespace platform {

namespace {

// Each exact as a double.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// ---- formatting ----

// A non-negative value as decimal digits: value = 0.d1 d2 d3 ... x 10^pointPosition.
struct DecimalDigits {
    std::string digits;
    int pointPosition = 0;
};

// Reads the scientific text of std::to_chars ("d.ddde+XX" or "de-XX").
DecimalDigits fromScientific(std::string_view text) {
    DecimalDigits result;
    const std::size_t e = text.find('e');
    result.digits.assign(1, text.front());
    if (e > 2) result.digits.append(text.substr(2, e - 2));
    int power = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), power);
    result.pointPosition = power + 1;
    return result;
}

DecimalDigits digitsOf(double magnitude) {
    // 15 significant digits: what a double holds reliably, and the form its value was typed in.
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14).ptr;
    return fromScientific(std::string_view(buffer, end - buffer));
}

DecimalDigits digitsOf(float magnitude) {
    // The shortest digits that read back to the same float: 0.1f is 0.1, not 0.100000001.
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
    return fromScientific(std::string_view(buffer, end - buffer));
}

// The digits of the magnitude times 10^decimals, rounded half away from zero to a whole number;
// "" for a value that rounds to nothing.
std::string roundedScaled(const DecimalDigits& value, int decimals) {
    const long keep = static_cast<long>(value.pointPosition) + decimals;
    const long available = static_cast<long>(value.digits.size());
    std::string kept;
    if (keep <= 0) {
        // Only the first digit can round a value this small up to one unit.
        if (keep == 0 && value.digits.front() >= '5') kept = "1";
        return kept;
    }
    kept.assign(value.digits, 0, static_cast<std::size_t>(std::min(keep, available)));
    kept.append(static_cast<std::size_t>(std::max(keep - available, 0L)), '0');
    if (keep < available && value.digits[static_cast<std::size_t>(keep)] >= '5') {
        auto it = kept.rbegin();
        for (; it != kept.rend() && *it == '9'; ++it) *it = '0';
        if (it == kept.rend()) {
            kept.insert(kept.begin(), '1');
        } else {
            ++*it;
        }
    }
    return kept;
}

// The text itself, written once from the digits of the magnitude times 10^decimals, rounded: sign,
// integer digits (grouped where the mask says), point and fraction.
std::string formatDigits(bool negative, std::string_view scaled, const NumberMask& mask) {
    const std::size_t decimals = static_cast<std::size_t>(mask.decimals);

    const std::size_t integerEnd = scaled.size() > decimals ? scaled.size() - decimals : 0;
    const std::size_t firstSignificant = std::min(scaled.find_first_not_of('0'), integerEnd);
    const std::size_t integerDigits = integerEnd - firstSignificant;
    const std::size_t leadingZeros =
        std::max(static_cast<std::size_t>(mask.minIntegerDigits), integerDigits) - integerDigits;
    const std::size_t shownInteger = leadingZeros + integerDigits;

    // The fraction's digits: the scaled number's last `decimals` digits, zeros in front where it is
    // shorter, without the trailing zeros the mask does not ask for.
    const std::size_t fractionPadding = decimals - (scaled.size() - integerEnd);
    std::size_t fraction = decimals;
    const auto fractionDigit = [&](std::size_t i) {
        return i < fractionPadding ? '0' : scaled[integerEnd + i - fractionPadding];
    };
    while (fraction > static_cast<std::size_t>(mask.minDecimals) && fractionDigit(fraction - 1) == '0') {
        --fraction;
    }

    const bool minus = negative && scaled.find_first_not_of('0') != std::string_view::npos;
    const std::size_t commas = mask.grouped && shownInteger > 0 ? (shownInteger - 1) / 3 : 0;
    std::string text((minus ? 1 : 0) + shownInteger + commas + (fraction > 0 ? 1 + fraction : 0), '0');
    char* out = text.data();
    if (minus) *out++ = '-';
    for (std::size_t i = 0; i < shownInteger; ++i) {
        if (mask.grouped && i > 0 && (shownInteger - i) % 3 == 0) *out++ = ',';
        *out++ = i < leadingZeros ? '0' : scaled[firstSignificant + i - leadingZeros];
    }
    if (fraction > 0) {
        *out++ = '.';
        for (std::size_t i = 0; i < fraction; ++i) *out++ = fractionDigit(i);
    }
    return text;
}

// Each power of ten a 64-bit whole number holds.
constexpr std::uint64_t kWholePowersOfTen[] = {1,
                                               10,
                                               100,
                                               1'000,
                                               10'000,
                                               100'000,
                                               1'000'000,
                                               10'000'000,
                                               100'000'000,
                                               1'000'000'000,
                                               10'000'000'000,
                                               100'000'000'000,
                                               1'000'000'000'000,
                                               10'000'000'000'000,
                                               100'000'000'000'000,
                                               1'000'000'000'000'000,
                                               10'000'000'000'000'000,
                                               100'000'000'000'000'000,
                                               1'000'000'000'000'000'000,
                                               10'000'000'000'000'000'000u};

// How many digits a positive whole number has.
int digitCount(std::uint64_t n) {
    // log10(2) is about 1233 / 4096: the estimate is the count or one more, told by one comparison.
    const int estimate = static_cast<int>(std::bit_width(n)) * 1233 >> 12;
    return estimate + (n >= kWholePowersOfTen[estimate] ? 1 : 0);
}

// "00" to "99", each two digits written at once.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the digits of n, nothing for 0, to end before `end`; returns where they start.
char* writeDigits(std::uint64_t n, char* end) {
    for (; n >= 100; n /= 100) {
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * (n % 100), 2);
    }
    if (n >= 10) {
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * n, 2);
    } else if (n > 0) {
        *--end = static_cast<char>('0' + n);
    }
    return end;
}

// The text formatDigits writes for the digits of `scaled`, taken apart in binary: the same sign,
// integer digits, commas, point and fraction. The mask has at most 19 decimal places.
std::string formatScaled(bool negative, std::uint64_t scaled, const NumberMask& mask) {
    const std::uint64_t unit = kWholePowersOfTen[mask.decimals];
    std::uint64_t integer = scaled / unit;
    std::uint64_t fraction = scaled % unit;
    std::size_t fractionDigits = static_cast<std::size_t>(mask.decimals);
    while (fractionDigits > static_cast<std::size_t>(mask.minDecimals) && fraction % 10 == 0) {
        fraction /= 10;
        --fractionDigits;
    }
    const std::size_t integerDigits = integer == 0 ? 0 : static_cast<std::size_t>(digitCount(integer));
    const std::size_t shownInteger = std::max(static_cast<std::size_t>(mask.minIntegerDigits), integerDigits);

    const bool minus = negative && scaled != 0;
    const std::size_t commas = mask.grouped && shownInteger > 0 ? (shownInteger - 1) / 3 : 0;
    const std::size_t fractionPart = fractionDigits > 0 ? 1 + fractionDigits : 0;
    // Every place starts as "0": the padding zeros of either part need no writing.
    std::string text((minus ? 1 : 0) + shownInteger + commas + fractionPart, '0');
    char* const point = text.data() + text.size() - fractionPart;
    writeDigits(fraction, point + fractionPart);
    if (fractionDigits > 0) *point = '.';
    if (mask.grouped) {
        char* out = point;
        for (std::size_t i = 0; i < shownInteger; ++i, integer /= 10) {
            if (i > 0 && i % 3 == 0) *--out = ',';
            *--out = static_cast<char>('0' + integer % 10);
        }
    } else {
        writeDigits(integer, point);
    }
    if (minus) text.front() = '-';
    return text;
}

// The whole numbers below this bound are their own digits, both as the shortest float and at 15
// significant digits of a double.
constexpr float kExactWholeFloat = 16777216.0f;  // 2^24
constexpr double kExactWholeDouble = 1e15;

// The magnitude times 10^decimals rounded half away from zero, in binary arithmetic, where that is
// sure to give what rounding its decimal digits gives: no tie lies within the uncertainty of those
// digits (a float's step for its shortest digits, far less than a 15th significant digit for a
// double's) round the scaled value; nothing where a tie might lie within: those are rounded from their
// digits.
template <typename Real>
std::optional<std::uint64_t> scaledDirectly(Real magnitude, int decimals) {
    if (decimals > 12) return std::nullopt;
    const double power = kPowersOfTen[decimals];
    // Exact for a float: its 24 bits times the power's odd part, 5^12 at most, fit in 53.
    const double scaled = static_cast<double>(magnitude) * power;
    if (!(scaled < 0x1p52)) return std::nullopt;
    double uncertainty = scaled * 1e-14;
    if constexpr (std::is_same_v<Real, float>) {
        // The next float up of a finite magnitude (zero included) is the next bit pattern.
        const float next = std::bit_cast<float>(std::bit_cast<std::uint32_t>(magnitude) + 1);
        const float step = next - magnitude;
        uncertainty = static_cast<double>(step) * power;
    }
    // Cut in integer arithmetic: for a value this size and sign, what floor gives.
    const auto whole = static_cast<std::uint64_t>(scaled);
    const double fraction = scaled - static_cast<double>(whole);
    if (std::fabs(fraction - 0.5) <= uncertainty) return std::nullopt;
    return whole + (fraction > 0.5 ? 1 : 0);
}

template <typename Real>
void requireFinite(Real value) {
    if (!std::isfinite(value)) throw CalcError("overflow");
}

// A finite value formatted.
template <typename Real>
std::string formatReal(Real value, const NumberMask& mask) {
    const Real magnitude = std::fabs(value);
    const bool negative = std::signbit(value);
    constexpr Real exactBound = std::is_same_v<Real, float> ? kExactWholeFloat : kExactWholeDouble;
    if (mask.decimals == 0 && magnitude < exactBound) {
        // A whole number shown whole (figure dimensions, spacings) needs no decimal conversion.
        const auto whole = static_cast<std::uint64_t>(magnitude);
        if (static_cast<Real>(whole) == magnitude) return formatScaled(negative, whole, mask);
    }
    if (const std::optional<std::uint64_t> scaled = scaledDirectly(magnitude, mask.decimals)) {
        return formatScaled(negative, *scaled, mask);
    }
    return formatDigits(negative, roundedScaled(digitsOf(magnitude), mask.decimals), mask);
}

// ---- reading ----

constexpr bool isBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }
constexpr bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }
constexpr char upper(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Walks a text for the number readers, character by character.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    void next() { ++pos_; }
    bool atEnd() const { return pos_ >= text_.size(); }
    std::size_t position() const { return pos_; }
    std::string_view text() const { return text_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

struct Scan {
    double value = 0.0;
    // Digits wherever the syntax needs them (mantissa, exponent after its letter, after "&H" or "&O").
    bool complete = false;
    // A number beyond its range: the value is an infinity of its sign, the digits are all read.
    bool overflow = false;
};

int digitValue(char ch, int radix) {
    const char c = upper(ch);
    int value = -1;
    if (isDigit(c)) value = c - '0';
    if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < radix ? value : -1;
}

// After "&H" or "&O": a 2-byte integer up to FFFF, a 4-byte one up to FFFFFFFF, as typed-in
// hexadecimal and octal constants always were (so &HFFFF is -1 and &H10000 is 65536).
Scan scanRadix(Cursor& cursor, int radix) {
    std::uint64_t n = 0;
    bool anyDigit = false;
    bool overflow = false;
    for (int d = digitValue(cursor.peek(), radix); d >= 0; d = digitValue(cursor.peek(), radix)) {
        if (!overflow) n = n * static_cast<unsigned>(radix) + static_cast<unsigned>(d);
        overflow = overflow || n > 0xFFFFFFFFu;
        anyDigit = true;
        cursor.next();
    }
    if (overflow) return {HUGE_VAL, anyDigit, true};
    const double value = n <= 0xFFFFu ? static_cast<double>(static_cast<std::int16_t>(n))
                                      : static_cast<double>(static_cast<std::int32_t>(n));
    return {value, anyDigit};
}

// The decimal position of a mantissa's first non-zero digit, 1 for the units; none when it has only
// zeros.
std::optional<long long> decimalMagnitude(std::string_view mantissa) {
    const std::size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const std::size_t firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string_view::npos) return static_cast<long long>(whole.size() - firstWhole);
    if (point == std::string_view::npos) return std::nullopt;
    const std::size_t firstFraction = mantissa.substr(point + 1).find_first_not_of('0');
    if (firstFraction == std::string_view::npos) return std::nullopt;
    return -static_cast<long long>(firstFraction);
}

// A decimal of up to this many digits is read as its digits over a power of ten.
constexpr int kExactDigits = 15;

// The digits from p on, up to the first other character, appended to `digits`; where they end.
const char* appendDigits(const char* p, const char* end, std::int64_t& digits) {
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (digit > 9) break;
        digits = digits * 10 + digit;
    }
    return p;
}

// The value the scan below reads for a plain decimal. The digits and the power of ten are both exact
// doubles, so the one division rounds the decimal value correctly, as std::from_chars does, at a
// fraction of its cost.
std::optional<double> plainDecimal(std::string_view text) {
    // Beyond a sign and a point, a longer text has more digits than that.
    if (text.size() > static_cast<std::size_t>(kExactDigits) + 2) return std::nullopt;
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '+' || *p == '-')) ++p;
    const char* const first = p;
    std::int64_t digits = 0;
    p = appendDigits(p, end, digits);
    const char* const point = p;
    if (p != end && *p == '.') p = appendDigits(p + 1, end, digits);
    const auto decimals = point == end ? 0 : end - point - 1;
    const auto count = (end - first) - (point == end ? 0 : 1);
    if (p != end || count == 0 || count > kExactDigits) return std::nullopt;
    const double magnitude = static_cast<double>(digits) / kPowersOfTen[decimals];
    return (negative ? -magnitude : magnitude) + 0.0;  // + 0.0 turns -0 into 0
}

// The digits with at most one point, up to the first character that is neither; none without a
// digit.
std::optional<std::string_view> scanMantissa(Cursor& cursor) {
    const std::size_t start = cursor.position();
    bool anyDigit = false;
    bool point = false;
    for (char ch = cursor.peek(); isDigit(ch) || (ch == '.' && !point); ch = cursor.peek()) {
        if (ch == '.') {
            point = true;
        } else {
            anyDigit = true;
        }
        cursor.next();
    }
    if (!anyDigit) return std::nullopt;
    return cursor.text().substr(start, cursor.position() - start);
}

// The exponent after its letter, with its sign; false where no digit follows.
bool scanExponent(Cursor& cursor, long long& exponent) {
    bool negative = false;
    if (cursor.peek() == '+' || cursor.peek() == '-') {
        negative = cursor.peek() == '-';
        cursor.next();
    }
    const bool complete = isDigit(cursor.peek());
    for (; isDigit(cursor.peek()); cursor.next()) {
        // Far beyond any double; saturating keeps the arithmetic defined for absurd exponents.
        if (exponent < 1'000'000'000) exponent = exponent * 10 + (cursor.peek() - '0');
    }
    if (negative) exponent = -exponent;
    return complete;
}

// Decimal mantissa and exponent, read by std::from_chars, which rounds correctly: straight from the
// text where it is in from_chars' own syntax, else from a clean copy. The decimal magnitude tells
// an overflow from an underflow when it reports the value out of range.
Scan scanDecimal(Cursor& cursor) {
    const char sign = cursor.peek();
    if (sign == '+' || sign == '-') cursor.next();
    const std::optional<std::string_view> digits = scanMantissa(cursor);
    if (!digits) return {};
    const std::string_view mantissa = *digits;

    bool complete = true;
    long long exponent = 0;
    const char letter = upper(cursor.peek());
    const bool hasExponent = letter == 'E' || letter == 'D';
    if (hasExponent) {
        cursor.next();
        complete = scanExponent(cursor, exponent);
    }

    double value = 0.0;
    std::errc ec;
    if (const std::optional<double> exact = hasExponent ? std::nullopt : plainDecimal(mantissa)) {
        value = sign == '-' ? -*exact : *exact;
        ec = std::errc();
    } else if (!hasExponent) {
        // A minus sign is part of from_chars' syntax; a plus sign is not.
        const char* first = sign == '-' ? mantissa.data() - 1 : mantissa.data();
        ec = std::from_chars(first, mantissa.data() + mantissa.size(), value).ec;
    } else {
        std::string clean;
        if (sign == '-') clean += '-';
        clean += mantissa;
        clean += 'e';
        clean += std::to_string(exponent);
        ec = std::from_chars(clean.data(), clean.data() + clean.size(), value).ec;
    }
    if (ec == std::errc::result_out_of_range) {
        const std::optional<long long> magnitude = decimalMagnitude(mantissa);
        if (magnitude && *magnitude + exponent > 0)
            return {sign == '-' ? -HUGE_VAL : HUGE_VAL, complete, true};
        value = 0.0;  // too small for a double
    }
    return {value + 0.0, complete};  // + 0.0 turns -0 into 0
}

Scan scanNumber(Cursor& cursor) {
    if (cursor.peek() != '&') return scanDecimal(cursor);
    cursor.next();
    const char radix = upper(cursor.peek());
    if (radix != 'H' && radix != 'O') return {};
    cursor.next();
    return scanRadix(cursor, radix == 'H' ? 16 : 8);
}

// A number beyond its range is an error where the reading stores it.
double checkedValue(const Scan& scan) {
    if (scan.overflow) throw CalcError("overflow");
    return scan.value;
}

// A whole text (blanks around it aside) that is one number, or nothing.
std::optional<Scan> scanWhole(std::string_view text) {
    if (const std::optional<double> plain = plainDecimal(text)) return Scan{*plain, true};
    const std::string_view trimmed = trimBlanks(text);
    // A whole number as printForm writes it, a blank either side, is plain once the blanks are off.
    if (const std::optional<double> plain = plainDecimal(trimmed)) return Scan{*plain, true};
    Cursor cursor(trimmed);
    const Scan scan = scanNumber(cursor);
    if (!scan.complete || !cursor.atEnd()) return std::nullopt;
    return scan;
}

// A whole file line that is one number, or nothing.
bool readWholeLine(std::string_view text, double& value) {
    const std::optional<Scan> scan = scanWhole(text);
    if (!scan) return false;
    value = checkedValue(*scan);
    return true;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return upper(x) == upper(y); });
}

}  // namespace

void refuseNumberMask(const char* problem, std::string_view mask) {
    throw std::invalid_argument(problem + std::string(mask));
}

std::string formatNumber(double value, NumberMask mask) {
    requireFinite(value);
    return formatReal(value, mask);
}

std::string formatNumber(float value, NumberMask mask) {
    requireFinite(value);
    return formatReal(value, mask);
}

std::string formatNumberReadingMask(double value, std::string_view mask) {
    requireFinite(value);
    return formatReal(value, NumberMask(mask));
}

std::string formatNumberReadingMask(float value, std::string_view mask) {
    requireFinite(value);
    return formatReal(value, NumberMask(mask));
}

std::optional<double> readPlainDecimal(std::string_view text) { return plainDecimal(text); }

double readNumber(std::string_view text) {
    if (const std::optional<double> plain = plainDecimal(text)) return *plain;
    // Typed numbers step over blanks anywhere in them, so they are read without their blanks.
    if (std::none_of(text.begin(), text.end(), [](char ch) { return isBlank(ch); })) {
        Cursor cursor(text);
        return checkedValue(scanNumber(cursor));
    }
    std::string unblanked;
    std::copy_if(text.begin(), text.end(), std::back_inserter(unblanked),
                 [](char ch) { return !isBlank(ch); });
    Cursor cursor(unblanked);
    return checkedValue(scanNumber(cursor));
}

std::optional<double> readWholeTypedNumber(std::string_view text) {
    const std::optional<Scan> scan = scanWhole(text);
    if (!scan) return std::nullopt;
    return scan->value;
}

std::string printForm(long long value) {
    std::string text = value < 0 ? "" : " ";
    text += std::to_string(value);
    text += ' ';
    return text;
}

bool readTruth(std::string_view text) {
    const std::string_view word = trimBlanks(text);
    // The words as printForm writes them, which nearly every line holds, before any other spelling.
    if (word == "True") return true;
    if (word == "False") return false;
    if (equalsIgnoringCase(word, "True") || equalsIgnoringCase(word, "#TRUE#")) return true;
    if (equalsIgnoringCase(word, "False") || equalsIgnoringCase(word, "#FALSE#")) return false;
    double value = 0.0;
    if (!readWholeLine(word, value)) throw CalcError("not a truth value: " + std::string(text));
    return value != 0.0;
}

long long readWholeNumber(std::string_view text) {
    double value = 0.0;
    if (!readWholeLine(text, value)) throw CalcError("not a number: " + std::string(text));
    const double rounded = roundHalfEven(value);
    // 2^63 is exact in a double; the long long range is [-2^63, 2^63).
    if (!(rounded >= -0x1p63 && rounded < 0x1p63)) throw CalcError("overflow");
    return static_cast<long long>(rounded);
}

}  // namespace platform
