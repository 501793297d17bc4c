#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "platform/calc_error.h"
#include "platform/checked.h"

namespace platform {

namespace {

// ---- formatting ----

struct MaskLayout {
    int minIntegerDigits = 0;  // "0" places before the point
    bool grouped = false;      // a "," before the point
    int decimals = 0;          // digit places after the point
    int minDecimals = 0;       // decimal places up to the last "0", always shown
};

MaskLayout parseMask(std::string_view mask) {
    MaskLayout layout;
    bool afterPoint = false;
    bool anyPlace = false;
    for (const char ch : mask) {
        if (ch == '0' || ch == '#') {
            anyPlace = true;
            if (afterPoint) {
                ++layout.decimals;
                if (ch == '0') layout.minDecimals = layout.decimals;
            } else if (ch == '0') {
                ++layout.minIntegerDigits;
            }
        } else if (ch == '.' && !afterPoint) {
            afterPoint = true;
        } else if (ch == ',' && !afterPoint) {
            layout.grouped = true;
        } else {
            throw std::invalid_argument("bad number mask: " + std::string(mask));
        }
    }
    if (!anyPlace) throw std::invalid_argument("number mask without digit places: " + std::string(mask));
    return layout;
}

// A non-negative value as decimal digits: value = 0.d1 d2 d3 ... x 10^pointPosition.
struct DecimalDigits {
    std::string digits;
    int pointPosition = 0;
};

// Reads the scientific text of std::to_chars ("d.ddde+XX" or "de-XX").
DecimalDigits fromScientific(std::string_view text) {
    DecimalDigits result;
    const std::size_t e = text.find('e');
    for (const char ch : text.substr(0, e)) {
        if (ch != '.') result.digits += ch;
    }
    std::string_view exponent = text.substr(e + 1);
    if (exponent.front() == '+') exponent.remove_prefix(1);
    int power = 0;
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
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

void incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The digits of the magnitude times 10^decimals, rounded half away from zero to a whole number.
std::string roundedScaled(const DecimalDigits& value, int decimals) {
    const long keep = static_cast<long>(value.pointPosition) + decimals;
    const long available = static_cast<long>(value.digits.size());
    std::string kept;
    if (keep > 0) {
        kept = value.digits.substr(0, static_cast<std::size_t>(std::min(keep, available)));
        kept.append(static_cast<std::size_t>(std::max(keep - available, 0L)), '0');
    }
    if (keep >= 0 && keep < available && value.digits[static_cast<std::size_t>(keep)] >= '5') {
        incrementDigits(kept);
    }
    return kept.empty() ? "0" : kept;
}

std::string groupThousands(const std::string& digits) {
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string formatDigits(bool negative, const DecimalDigits& value, std::string_view mask) {
    const MaskLayout layout = parseMask(mask);
    const std::string scaled = roundedScaled(value, layout.decimals);
    const std::size_t decimals = static_cast<std::size_t>(layout.decimals);

    std::string integer = scaled.size() > decimals ? scaled.substr(0, scaled.size() - decimals) : "";
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    if (integer.size() < static_cast<std::size_t>(layout.minIntegerDigits)) {
        integer.insert(0, layout.minIntegerDigits - integer.size(), '0');
    }
    if (layout.grouped) integer = groupThousands(integer);

    std::string fraction = scaled.size() >= decimals ? scaled.substr(scaled.size() - decimals)
                                                     : std::string(decimals - scaled.size(), '0') + scaled;
    while (fraction.size() > static_cast<std::size_t>(layout.minDecimals) && fraction.back() == '0') {
        fraction.pop_back();
    }

    const bool shownAsZero = scaled.find_first_not_of('0') == std::string::npos;
    std::string text = negative && !shownAsZero ? "-" : "";
    text += integer;
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

template <typename Real>
std::string formatReal(Real value, std::string_view mask) {
    if (!std::isfinite(value)) throw CalcError("overflow");
    return formatDigits(std::signbit(value), digitsOf(std::fabs(value)), mask);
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

// Walks a text for the number readers. Typed input steps over blanks anywhere in the number; a file
// line (after trimming) does not, so a blank inside it ends the number like any other character.
class Cursor {
public:
    Cursor(std::string_view text, bool skipBlanks) : text_(text), skipBlanks_(skipBlanks) {}

    char peek() {
        skipBlanks();
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void next() {
        skipBlanks();
        ++pos_;
    }
    bool atEnd() {
        skipBlanks();
        return pos_ >= text_.size();
    }

private:
    void skipBlanks() {
        while (skipBlanks_ && pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    }

    std::string_view text_;
    bool skipBlanks_;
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

// Decimal mantissa and exponent. The digits are gathered into a clean text for std::from_chars,
// which rounds correctly; the decimal magnitude tells an overflow from an underflow when it reports
// the value out of range.
Scan scanDecimal(Cursor& cursor) {
    std::string clean;
    const bool negativeNumber = cursor.peek() == '-';
    if (cursor.peek() == '+' || cursor.peek() == '-') {
        if (cursor.peek() == '-') clean += '-';
        cursor.next();
    }
    bool anyDigit = false;
    bool point = false;
    bool nonZeroSeen = false;
    long long magnitude = 0;  // decimal position of the first non-zero digit, 1 for the units
    for (char ch = cursor.peek(); isDigit(ch) || (ch == '.' && !point); ch = cursor.peek()) {
        if (ch == '.') {
            point = true;
        } else {
            anyDigit = true;
            if (ch != '0') nonZeroSeen = true;
            if (!point && nonZeroSeen) ++magnitude;
            if (point && !nonZeroSeen) --magnitude;
        }
        clean += ch;
        cursor.next();
    }
    if (!anyDigit) return {};

    bool complete = true;
    const char letter = upper(cursor.peek());
    if (letter == 'E' || letter == 'D') {
        cursor.next();
        bool negative = false;
        if (cursor.peek() == '+' || cursor.peek() == '-') {
            negative = cursor.peek() == '-';
            cursor.next();
        }
        long long exponent = 0;
        complete = isDigit(cursor.peek());
        for (; isDigit(cursor.peek()); cursor.next()) {
            // Far beyond any double; saturating keeps the arithmetic defined for absurd exponents.
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (cursor.peek() - '0');
        }
        if (negative) exponent = -exponent;
        magnitude += exponent;
        clean += 'e' + std::to_string(exponent);
    }

    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (nonZeroSeen && magnitude > 0) return {negativeNumber ? -HUGE_VAL : HUGE_VAL, complete, true};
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
    Cursor cursor(trimBlanks(text), false);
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

std::string formatNumber(double value, std::string_view mask) { return formatReal(value, mask); }

std::string formatNumber(float value, std::string_view mask) { return formatReal(value, mask); }

double readNumber(std::string_view text) {
    Cursor cursor(text, true);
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
