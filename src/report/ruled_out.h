#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace report {

// The places of a grid of columns and rows that tests have ruled out. Many tests of a box rule a
// place out where one condition holds of its column and another of its row (a box meets another
// where their spans meet across and down): such a test is asked once per column and once per row
// and marks its places all at once, instead of once per place.
class RuledOut {
public:
    RuledOut() = default;  // an empty grid: nothing ruled out
    RuledOut(std::size_t columns, std::size_t rows);

    // A run of columns or rows: [from, to).
    struct Run {
        std::size_t from = 0, to = 0;
    };
    Run columns() const { return {0, columns_}; }
    Run rows() const { return {0, rows_}; }

    // Rules out every place whose column `across` holds for and whose row `down` holds for. They are
    // asked only within the runs given: outside them neither holds.
    template <class Across, class Down>
    void rule(Run columns, Across across, Run rows, Down down) {
        const std::size_t lastColumn = std::min(columns.to, columns_), lastRow = std::min(rows.to, rows_);
        // Where either run is empty no place is ruled out: the other is not asked.
        if (columns.from >= lastColumn || rows.from >= lastRow) return;
        // Only the words of a column that hold the rows asked may take bits. Most often the rows
        // asked lie within one word (a grid no more than a word's rows tall has no other): the band
        // is that word.
        const std::size_t firstWord = rows.from / kBits, lastWord = (lastRow - 1) / kBits;
        if (firstWord == lastWord) {
            std::uint64_t word = 0;
            for (std::size_t r = rows.from; r < lastRow; ++r)
                if (down(r)) word |= std::uint64_t{1} << (r % kBits);
            if (word == 0) return;
            std::uint64_t* at = bits_.data() + columns.from * words_ + firstWord;
            for (std::size_t c = columns.from; c < lastColumn; ++c, at += words_)
                if (across(c)) *at |= word;
            return;
        }
        std::fill(band_.begin() + static_cast<std::ptrdiff_t>(firstWord),
                  band_.begin() + static_cast<std::ptrdiff_t>(lastWord + 1), 0);
        bool any = false;
        for (std::size_t r = rows.from; r < lastRow; ++r) {
            if (!down(r)) continue;
            band_[r / kBits] |= std::uint64_t{1} << (r % kBits);
            any = true;
        }
        if (!any) return;
        for (std::size_t c = columns.from; c < lastColumn; ++c) {
            if (!across(c)) continue;
            for (std::size_t w = firstWord; w <= lastWord; ++w) bits_[c * words_ + w] |= band_[w];
        }
    }
    // Rules out one place.
    void rule(std::size_t column, std::size_t row) {
        bits_[column * words_ + row / kBits] |= std::uint64_t{1} << (row % kBits);
    }

    // Of the column's rows from `from` on toward `to` (rising or falling; `to` not among them), the
    // first not ruled out; `to` where there is none. A word of the column tells 64 rows at once.
    std::ptrdiff_t firstOpen(std::size_t column, std::ptrdiff_t from, std::ptrdiff_t to) const;

    bool operator()(std::size_t column, std::size_t row) const {
        return column < columns_ && row < rows_ &&
               (bits_[column * words_ + row / kBits] >> (row % kBits) & 1);
    }

    // Writes to `left` the rows with a place not ruled out in some column of the run, a bit each as
    // a column keeps them (row r at bit r % 64 of word r / 64; rows past the grid's last are left
    // everywhere), for leftIn() to tell: the columns' words taken together once, not a row at a time.
    template <class Words>
    void rowsLeft(Run columns, Words& left) const {
        left.assign(words_, 0);
        for (std::size_t c = columns.from; c < std::min(columns.to, columns_); ++c)
            for (std::size_t w = 0; w < words_; ++w) left[w] |= ~bits_[c * words_ + w];
    }
    // Whether the row is among those rowsLeft() wrote.
    template <class Words>
    static bool leftIn(const Words& left, std::size_t row) {
        return left[row / kBits] >> (row % kBits) & 1;
    }

    // Calls each(column, row) for every place of the runs given that is not ruled out, column by
    // column, each from its first row: a grid mostly ruled out is passed over a word at a time.
    template <class Each>
    void eachLeft(Run columns, Run rows, Each each) const {
        const std::size_t lastRow = std::min(rows.to, rows_);
        for (std::size_t c = columns.from; c < std::min(columns.to, columns_); ++c) {
            for (std::size_t r = rows.from; r < lastRow;) {
                const std::uint64_t left = ~bits_[c * words_ + r / kBits] >> (r % kBits);
                if (left == 0) {
                    r = (r / kBits + 1) * kBits;
                    continue;
                }
                r += static_cast<std::size_t>(std::countr_zero(left));
                if (r < lastRow) each(c, r);
                ++r;
            }
        }
    }

private:
    static constexpr std::size_t kBits = 64;

    std::size_t columns_ = 0, rows_ = 0, words_ = 0;
    std::vector<std::uint64_t> bits_;  // column by column, each its rows' bits
    std::vector<std::uint64_t> band_;  // the rows a test holds for, of a grid taller than a word
};

// Inline: a search asks it at each move it passes over.
inline std::ptrdiff_t RuledOut::firstOpen(std::size_t column, std::ptrdiff_t from, std::ptrdiff_t to) const {
    if (column >= columns_) return from;
    const std::uint64_t* words = bits_.data() + column * words_;
    const auto bit = [](std::ptrdiff_t row) {
        return static_cast<int>(row % static_cast<std::ptrdiff_t>(kBits));
    };
    const auto word = [&](std::ptrdiff_t row) { return words[static_cast<std::size_t>(row) / kBits]; };
    if (from < to) {
        for (std::ptrdiff_t row = from; row < to;) {
            // The open rows of the word from this row on; the rows past the grid are open.
            if (const std::uint64_t open = ~word(row) >> bit(row))
                return std::min(to, row + std::countr_zero(open));
            row += static_cast<std::ptrdiff_t>(kBits) - bit(row);
        }
        return to;
    }
    for (std::ptrdiff_t row = from; row > to;) {
        // The open rows of the word up to this row.
        if (const std::uint64_t open = ~word(row) << (kBits - 1 - static_cast<std::size_t>(bit(row))))
            return std::max(to, row - std::countl_zero(open));
        row -= bit(row) + 1;
    }
    return to;
}

}  // namespace report
