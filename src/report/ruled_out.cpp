#include "report/ruled_out.h"

#include <bit>

namespace report {

RuledOut::RuledOut(std::size_t columns, std::size_t rows)
    : columns_(columns),
      rows_(rows),
      words_((rows + kBits - 1) / kBits),
      bits_(columns * words_),
      band_(words_ > 1 ? words_ : 0) {}

std::ptrdiff_t RuledOut::firstOpen(std::size_t column, std::ptrdiff_t from, std::ptrdiff_t to) const {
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
