#include "platform/text_reach.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/page_recorder.h"

using namespace platform;

namespace {

bool measured(double x, const std::string& text, double size, double limit) {
    return x + textWidth(text, size) < limit;
}

std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

}  // namespace

// The answer is the measured one wherever a count of the characters cannot settle it: at the limit
// itself, and where the bytes say less than the characters are (half-width forms, broken sequences,
// control characters).
TEST(TextReach, AtTheLimitAndForOddBytesTheAnswerIsTheMeasuredOne) {
    const std::string kanji = repeat("字", 40);           // 40 full-width: 8800 at 11 pt
    const std::string kana = repeat("\xEF\xBD\xB1", 40);  // half-width katakana: 4400, yet three bytes each
    struct Case {
        const char* what;
        double x;
        std::string text;
        double size;
        double limit;
    };
    const double nine = 11 * 10 * 90;                                    // ninety half advances at 11 pt
    const std::string formula = "        " + repeat("ＨＡ＝1.25×", 12);  // 8 + 12 x 12 half advances
    const Case cases[] = {
        {"empty", 0, "", 11, 0},
        {"empty, inside", 0, "", 11, 1e-300},
        {"full-width, just reaching", 100, kanji, 11, 100 + 8800},
        {"full-width, just inside", 100, kanji, 11, std::nextafter(100.0 + 8800, 1e9)},
        {"an indented formula, reaching", 0, formula, 11, 152 * 110},
        {"an indented formula, inside", 0, formula, 11, 152 * 110 + 1},
        {"half-width katakana, inside only as measured", 0, kana, 11, 4401},
        {"half-width katakana, reaching", 0, kana, 11, 4400},
        {"tabs are full-width", 0, repeat("a\t", 45), 11, nine + 45 * 110},
        {"tabs are full-width, inside", 0, repeat("a\t", 45), 11, nine + 45 * 110 + 1},
        {"stray continuation bytes", 0, repeat("\x80", 60), 11, 120 * 110},
        {"stray continuation bytes, inside", 0, repeat("\x80", 60), 11, 120 * 110 + 1},
        {"a lead cut short at the end", 0, repeat("ab", 44) + "\xE3", 11, 90 * 110},
        {"a lead cut short at the end, inside", 0, repeat("ab", 44) + "\xE3", 11, 90 * 110 + 1},
        {"over-long ASCII taken by a lead", 0, repeat("\xC1\x41", 60), 11, 60 * 110 + 1},
        {"a lead swallowing ASCII", 0, repeat("\xE3\x61\x62", 40), 11, 80 * 110 + 1},
        {"a lead and a cut-short pair at the end", 0, repeat("字", 30) + "\xE1\x81", 11, 60 * 110 + 110 + 1},
        {"preview size", 0, kanji, 11.25, 40 * 225},
        {"preview size, inside", 0, kanji, 11.25, 40 * 225 + 0.5},
        {"a size whose advances round", 0.1, repeat("字a", 40), 10.3, 0.1 + 40 * 309},
        {"far right", 1e17, kanji, 11, 1e17 + 8800},
        {"not a number", std::nan(""), kanji, 11, 1e9},
        {"no size", 0, kanji, 0, 1},
        {"negative size", 0, kanji, -11, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textEndsBefore(c.x, c.text, c.size, c.limit), measured(c.x, c.text, c.size, c.limit))
            << c.what;
}

// Asked of line after line against one limit, as a page is fitted, each answer is the measured
// one, however the start and the size change from a line to the next and back again.
TEST(TextReach, LineAfterLineEachAnswerIsTheMeasuredOne) {
    const std::string kanji = repeat("字", 20);  // 40 half advances, 60 bytes
    const std::string indented = repeat(" ", 16) + kanji;
    const double kNaN = std::nan(""), kInf = std::numeric_limits<double>::infinity();
    // Among them sizes at either end of those a count settles, just past them, and none at all.
    struct Line {
        double x;
        const std::string& text;
        double size;
    };
    const Line lines[] = {
        {0, kanji, 11},       {0, indented, 11},    {8000, kanji, 11},
        {8000, kanji, 11},    {0, kanji, 11},       {0, kanji, 30},
        {0, kanji, 11},       {-0.0, kanji, 11},    {std::nan(""), kanji, 11},
        {0, kanji, 11},       {0, kanji, 0},        {0, kanji, 11},
        {7000, indented, 11}, {7000, kanji, 11.25}, {7000, kanji, 11},
        {-1e300, kanji, 11},  {0, kanji, 11},       {1e300, kanji, 11},
        {0, indented, 11},    {0, kanji, 0.01},     {0, kanji, 0.0099},
        {0, kanji, 1e4},      {0, kanji, 1.0001e4}, {0, kanji, -11},
        {0, kanji, 11},       {0, kanji, kNaN},     {0, kanji, kNaN},
        {0, indented, 11},    {0, kanji, kInf},     {0, kanji, 11},
    };
    for (const double limit : {11905.0, 4400.0, 4400.5, 12400.0, 12401.0, 11400.0, 1e300, 4e6 + 1}) {
        EndsBefore endsBefore(limit);
        for (const Line& l : lines)
            EXPECT_EQ(endsBefore(l.x, l.text, l.size), measured(l.x, l.text, l.size, limit))
                << "limit " << limit << " x " << l.x << " size " << l.size << " bytes " << l.text.size();
    }
}

// Against measuring on texts pieced together from every kind of byte, at limits around where each
// ends, at the sizes of the report and at sizes whose advances are not whole.
TEST(TextReach, AgreesWithMeasuringOnEveryKindOfText) {
    const std::vector<std::string> pieces = {
        " ",
        "a",
        "=",
        "\t",
        "\x7F",
        "　",
        "字",
        "＝",
        "─",
        "σ",
        "\xEF\xBD\xA1",
        "\xE0\x80\xA0",
        "\xC1\xBE",
        "\x80",
        "\xBF",
        "\xE3",
        "\xE3\x81",
        "\xF0\x9F\x98\x80",
        "\xF0\x80\x80\xA0",
        "\xF8",
        "\xFF",
        "\xC2",
        "A\xE1",
        "\xEF\xBE\x9F",
    };
    const double sizes[] = {11, 11.25, 9, 8, 10.3, 7.7, 0.3};
    std::mt19937 random(20261214);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 80);
    std::uniform_real_distribution<double> start(0, 3000);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // Mostly one kind of text, as lines are: runs of a piece.
        for (int k = length(random); k > 0; --k)
            text += repeat(pieces[pick(random)], 1 + int(pick(random) % 4));
        const double size = sizes[std::size_t(round) % std::size(sizes)];
        const double x = round % 3 == 0 ? 0 : start(random);
        const double end = x + textWidth(text, size);
        for (double limit :
             {end, std::nextafter(end, 1e300), std::nextafter(end, -1e300), end + 1e-7, end - 1e-7,
              end + size * 10, end - size * 10, end + size * 20 * 0.5, end * 1.5 + 1, x, 11905.0}) {
            ASSERT_EQ(textEndsBefore(x, text, size, limit), measured(x, text, size, limit))
                << "round " << round << " size " << size << " x " << x << " limit " << limit;
        }
    }
}

// The count behind it: never below what a text takes, and exact but for the half-width forms and
// broken sequences, which it takes for full-width.
TEST(TextReach, ACountOfCharactersIsNeverBelowWhatTheyTakeAndExactForAPagesText) {
    const std::vector<std::string> exact = {
        " ", "a", "=", "\t", "\x7F", "　", "字", "＝", "─", "σ", "\x80", "\xFF", "\xF0\x9F\x98\x80"};
    const std::vector<std::string> odd = {"\xEF\xBD\xA1", "\xE0\x80\xA0", "\xC1\xBE", "\xE3", "\xE3\x81"};
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> length(0, 60);
    for (int round = 0; round < 2000; ++round) {
        const bool withOdd = round % 2 == 1;
        std::string text;
        for (int k = length(random); k > 0; --k) {
            const std::vector<std::string>& from = withOdd && random() % 4 == 0 ? odd : exact;
            text += repeat(from[random() % from.size()], 1 + int(random() % 9));
        }
        // At one point, a half-width advance is 10 and a full-width one 20, whole numbers.
        const long takes = std::lround(textWidth(text, 1) / 10);
        ASSERT_FALSE(textTakesAtMost(text, takes - 1)) << "round " << round;
        if (!withOdd) {
            ASSERT_TRUE(textTakesAtMost(text, takes)) << "round " << round;
        }
        ASSERT_TRUE(textTakesAtMost(text, 2 * long(text.size()))) << "round " << round;
    }
}

// A byte at either edge of printable ASCII, or just past it, counts as what it is wherever it
// stands in a long line, whichever stretch of the line it is read with.
TEST(TextReach, AByteAtTheEdgeOfPrintableASCIICountsWhereverItStands) {
    struct Byte {
        char byte;
        long takes;
    };
    const Byte bytes[] = {{'\x1F', 2}, {' ', 1}, {'~', 1}, {'\x7F', 2}, {'\x80', 2}};
    for (const Byte& b : bytes)
        for (std::size_t at = 0; at < 40; ++at) {
            std::string text(40, 'a');
            text[at] = b.byte;
            const long takes = 39 + b.takes;
            EXPECT_TRUE(textTakesAtMost(text, takes)) << int(b.byte) << " at " << at;
            EXPECT_FALSE(textTakesAtMost(text, takes - 1)) << int(b.byte) << " at " << at;
        }
}

// A character, or a byte that breaks a sequence, counts as the walk from the first byte takes it
// wherever it stands in a line, across where the line is read sixteen bytes at a time and in its
// last few bytes.
TEST(TextReach, ASequenceCountsAsWalkedWhereverItStandsInALine) {
    struct Insert {
        const char* what;
        std::string bytes;
    };
    const Insert inserts[] = {
        {"three bytes", "字"},
        {"two bytes", "σ"},
        {"four bytes", "\xF0\x9F\x98\x80"},
        {"a stray continuation", "\x80"},
        {"a lead taken by the lead before it", "\xC3\xC3\x80"},
        {"a three-byte lead taking a lead", "\xE3\xE3\x81\x82"},
        {"F8 before continuations", "\xF8\x80\x80"},
        {"a lead swallowing ASCII", "\xE3\x61\x62"},
        {"three bytes twice", "字字"},
    };
    for (const Insert& insert : inserts)
        for (std::size_t length : {16, 17, 31, 32, 33, 47, 48, 49})
            for (std::size_t at = 0; at + insert.bytes.size() <= length; ++at) {
                std::string text(length - insert.bytes.size(), 'a');
                text.insert(at, insert.bytes);
                // At one point, a half-width advance is 10 and a full-width one 20.
                const long takes = std::lround(textWidth(text, 1) / 10);
                EXPECT_TRUE(textTakesAtMost(text, takes)) << insert.what << " at " << at << " of " << length;
                EXPECT_FALSE(textTakesAtMost(text, takes - 1))
                    << insert.what << " at " << at << " of " << length;
            }
}
