#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace report {

// Of the boxes standing on a grid, which of a few things (at most 64, a bit each) a box may meet,
// where a box meets a thing only if a test of its column and a test of its row both hold: the bits
// `across(column)` gives and those `down(row)` gives, together. Each column's bits and each row's
// are worked out once, when first asked: a search asks about a few of a grid's boxes, or about the
// same columns and rows many times over.
template <class Across, class Down>
class GridMasks {
public:
    GridMasks(std::size_t columns, std::size_t rows, Across across, Down down)
        : across_(std::move(across)), down_(std::move(down)), columns_(columns), rows_(rows) {}

    std::uint64_t at(std::size_t column, std::size_t row) {
        return columns_.of(column, across_) & rows_.of(row, down_);
    }

private:
    class Known {
    public:
        explicit Known(std::size_t count) : bits_(count), ready_(count, 0) {}
        template <class Bits>
        std::uint64_t of(std::size_t i, Bits& bits) {
            if (ready_[i] == 0) {
                bits_[i] = bits(i);
                ready_[i] = 1;
            }
            return bits_[i];
        }

    private:
        std::vector<std::uint64_t> bits_;
        std::vector<std::uint8_t> ready_;  // a byte each: read at every place asked about
    };

    Across across_;
    Down down_;
    Known columns_, rows_;
};

}  // namespace report
