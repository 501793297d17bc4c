#pragma once

#include <cstddef>
#include <memory>
#include <new>

#include "report/figure_labels.h"

namespace report {

// Moves in order of |dx| + |dy|, the least first; of equal ones, the first given: the order of
// sorting them all stably. They are put in order a stretch at a time, those within the first reach
// first, then those within twice as far, and so on: a label most often takes one of the first
// few of hundreds of moves, and the far ones are put in order only once the near ones are used up.
class LeastFirst {
public:
    using Move = FigureLabels::Place;

    // Room for moves, left unset until each is written: a search writes many moves it does not
    // keep over each other, and hands the room over with those it kept, first in it, as they are.
    class Room {
    public:
        explicit Room(std::size_t capacity)
            : moves_(static_cast<Move*>(::operator new(capacity * sizeof(Move)))) {}
        Move* data() const { return moves_.get(); }

    private:
        struct Free {
            void operator()(Move* moves) const { ::operator delete(moves); }
        };
        std::unique_ptr<Move[], Free> moves_;
    };

    // The first `count` moves written in `room`.
    LeastFirst(Room room, std::size_t count, double firstReach);

    // The move at `rank` in the order; none past the last. A search asks for the moves one after
    // another, most often of a stretch already in order.
    const Move* at(std::size_t rank) {
        if (rank < ordered_) return &moves_.data()[keyed_[rank].index];
        return orderUpTo(rank);
    }

private:
    const Move* orderUpTo(std::size_t rank);
    void orderNextStretch();

    // A move's |dx| + |dy| and its place in the order given; left unset until made, as every one
    // is made at once.
    struct Keyed {
        double key;
        std::size_t index;
    };

    // The moves, the first count_ of the room.
    Room moves_;
    std::size_t count_;
    // Each move keyed: those before ordered_ in order, those after it all farther than reach_ was
    // before.
    std::unique_ptr<Keyed[]> keyed_;
    std::size_t ordered_ = 0;
    double reach_;
};

}  // namespace report
