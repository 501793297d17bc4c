#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>

#include "report/figure_labels.h"

namespace report {

// Moves in order of |dx| + |dy|, the least first; of equal ones, the first given: the order of
// sorting them all stably. They are put in order a stretch at a time, those within the first reach
// first, then those within twice as far, and so on: a label most often takes one of the first
// few of hundreds of moves, and the far ones are put in order only once the near ones are used up.
class LeastFirst {
public:
    using Move = FigureLabels::Place;

private:
    // A move's |dx| + |dy| and its place in the order given; left unset until made, as every one
    // is made at once.
    struct Keyed {
        double key;
        std::size_t index;
    };

public:
    // Room for moves, left unset until each is written: a search writes many moves it does not
    // keep over each other, and hands the room over with those it kept, first in it, as they are.
    // The keys the order is made in go in the same room, after the moves. Taken from `memory`, and
    // given back to it.
    class Room {
    public:
        explicit Room(std::size_t capacity,
                      std::pmr::memory_resource& memory = *std::pmr::new_delete_resource())
            : room_(memory.allocate(bytesFor(capacity), alignof(Keyed)), Free{&memory, bytesFor(capacity)}),
              capacity_(capacity) {}
        Move* data() const { return static_cast<Move*>(room_.get()); }

    private:
        friend class LeastFirst;
        Keyed* keys() const {
            return static_cast<Keyed*>(
                static_cast<void*>(static_cast<std::byte*>(room_.get()) + capacity_ * sizeof(Move)));
        }
        static std::size_t bytesFor(std::size_t capacity) {
            return capacity * (sizeof(Move) + sizeof(Keyed));
        }
        // Given back where it was taken from.
        struct Free {
            std::pmr::memory_resource* memory;
            std::size_t bytes;
            void operator()(void* room) const { memory->deallocate(room, bytes, alignof(Keyed)); }
        };
        std::unique_ptr<void, Free> room_;
        std::size_t capacity_;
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

    // The moves, the first count_ of the room.
    Room moves_;
    std::size_t count_;
    // Each move keyed: those before ordered_ in order, those after it all farther than reach_ was
    // before.
    Keyed* keyed_;
    std::size_t ordered_ = 0;
    double reach_;
};

}  // namespace report
