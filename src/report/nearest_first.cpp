#include "report/nearest_first.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace report {
namespace {

// Squares further apart than this are in the order of their lengths whatever their rounding.
constexpr double kSquareTolerance = 1e-9;
// Past any square a grid's move has.
constexpr double kFar = std::numeric_limits<double>::infinity();

double squareOf(double v) { return v * v; }

// By squares; of equal ones, the first given first.
constexpr auto earlierEntry = [](const auto& a, const auto& b) {
    return std::tuple(a.square, a.given) < std::tuple(b.square, b.given);
};

// The widest step between neighbouring values of a grid: a band of lengths this wide holds a ring
// of the grid about a step wide, a few moves for each column it reaches.
double widestStep(const std::vector<double>& values) {
    double out = 0;
    for (std::size_t i = 1; i < values.size(); ++i) out = std::max(out, std::abs(values[i] - values[i - 1]));
    return out;
}

}  // namespace

NearestFirst::NearestFirst(std::vector<Move> listed, std::vector<double> columns, std::vector<double> rows)
    : listedMoves_(std::move(listed)),
      columns_(std::move(columns)),
      rows_(std::move(rows)),
      width_(std::max(widestStep(columns_), widestStep(rows_))) {
    listed_.resize(listedMoves_.size());
    listedLeast_ = kFar;
    for (std::size_t i = 0; i < listedMoves_.size(); ++i) {
        const Move m = listedMoves_[i];
        listed_[i] = {m.dx * m.dx + m.dy * m.dy, i};
        listedLeast_ = std::min(listedLeast_, listed_[i].square);
    }
    if (rows_.empty() || columns_.empty()) return;
    columnRuns_ = runsOf(columns_);
    rowRuns_ = runsOf(rows_);
    live_.assign(columnRuns_.size(), 0);
    fronts_.resize(columnRuns_.size());
    for (std::size_t k = 0; k < columnRuns_.size(); ++k)
        fronts_[k].reserve(columnRuns_[k].count * rowRuns_.size());
    leastRowSquare_ = kFar;
    for (const Run& run : rowRuns_) leastRowSquare_ = std::min(leastRowSquare_, squareOf(rows_[run.first]));
}

// Splits the axis where its squares turn, each run as long as it goes: a grid about a label falls
// to its place and rises past it, two runs; any other axis takes more.
std::vector<NearestFirst::Run> NearestFirst::runsOf(const std::vector<double>& values) {
    std::vector<Run> out;
    const std::size_t n = values.size();
    for (std::size_t i = 0; i < n;) {
        std::size_t j = i + 1;
        double last = squareOf(values[i]);
        for (double next = 0; j < n && (next = squareOf(values[j])) <= last; ++j) last = next;
        if (j - i > 1) {
            out.push_back({j - 1, j - i, true});
        } else {
            for (double next = 0; j < n && (next = squareOf(values[j])) >= last; ++j) last = next;
            out.push_back({i, j - i, false});
        }
        i = j;
    }
    return out;
}

NearestFirst::Move NearestFirst::moveOf(std::size_t given) const {
    if (given < listedMoves_.size()) return listedMoves_[given];
    const std::size_t k = given - listedMoves_.size();
    return {columns_[k / rows_.size()], rows_[k % rows_.size()]};
}

// Gathers the column's moves up to `bound`, passing over the ones skipped; lowers `least` to the
// square of the first left in each run. Whether none is left.
bool NearestFirst::gatherColumn(std::size_t column, Front* fronts, double bound, double& least) {
    bool done = true;
    const double across = squareOf(columns_[column]);
    const std::size_t given = listedMoves_.size() + column * rows_.size();
    for (std::size_t q = 0; q < rowRuns_.size(); ++q) {
        Front& front = fronts[q];
        if (front.square > bound) {
            if (front.square < kFar) least = std::min(least, front.square), done = false;
            continue;
        }
        const Run run = rowRuns_[q];
        std::size_t k = front.taken;
        front.square = kFar;
        for (; k < run.count; ++k) {
            std::size_t row = run.at(k);
            if (skipped_(column, row)) {
                const auto first = static_cast<std::ptrdiff_t>(run.first);
                const auto count = static_cast<std::ptrdiff_t>(run.count);
                row = static_cast<std::size_t>(skipped_.firstOpen(column, static_cast<std::ptrdiff_t>(row),
                                                                  run.back ? first - count : first + count));
                k = run.back ? run.first - row : row - run.first;
                if (k == run.count) break;
            }
            // Rounding keeps the squares in the order of the columns' and the rows' squares: the
            // sum grows with either term.
            const double square = across + squareOf(rows_[row]);
            if (square > bound) {
                front.square = square;
                least = std::min(least, square);
                done = false;
                break;
            }
            band_.push_back({square, given + row});
        }
        front.taken = k;
    }
    return done;
}

// Gathers every move with a square up to a band's width past the least left, and works out the
// least left after them.
void NearestFirst::gather() {
    const double bound = std::max(least_, squareOf(std::sqrt(least_) + width_));
    double least = kFar;
    bool left = false;
    // The moves taken are let go of first.
    band_.erase(band_.begin(), band_.begin() + static_cast<std::ptrdiff_t>(bandAt_));
    bandAt_ = 0;
    const std::size_t before = band_.size();
    if (listedLeast_ <= bound) {
        const auto far =
            std::partition(listed_.begin(), listed_.end(), [&](const Entry& e) { return e.square <= bound; });
        band_.insert(band_.end(), listed_.begin(), far);
        listed_.erase(listed_.begin(), far);
        listedLeast_ = kFar;
        for (const Entry& e : listed_) listedLeast_ = std::min(listedLeast_, e.square);
    }
    if (!listed_.empty()) {
        least = listedLeast_;
        left = true;
    }
    for (std::size_t k = 0; k < columnRuns_.size(); ++k) {
        const Run& run = columnRuns_[k];
        std::vector<Front>& fronts = fronts_[k];
        for (std::size_t i = live_[k]; i < run.count; ++i) {
            const std::size_t column = run.at(i);
            if (i * rowRuns_.size() == fronts.size()) {
                // The columns past it lie farther still.
                if (squareOf(columns_[column]) > bound) {
                    least = std::min(least, squareOf(columns_[column]) + leastRowSquare_);
                    left = true;
                    break;
                }
                fronts.insert(fronts.end(), rowRuns_.size(), Front{});
            }
            if (!gatherColumn(column, fronts.data() + i * rowRuns_.size(), bound, least))
                left = true;
            else if (i == live_[k])
                ++live_[k];
        }
    }
    least_ = least;
    left_ = left;
    // Every move gathered before lies within the bound before this one.
    std::sort(band_.begin() + static_cast<std::ptrdiff_t>(before), band_.end(), earlierEntry);
}

// The moves of about equal squares, each square within the tolerance of the one before, in the
// order of their lengths and then as given: any move after them is longer than each.
void NearestFirst::nextGroup() {
    group_.clear();
    groupAt_ = 0;
    while (bandAt_ == band_.size() && left_) gather();
    if (bandAt_ == band_.size()) return;
    const auto take = [&] {
        const Entry& e = band_[bandAt_++];
        group_.push_back({e.square, 0, e.given, moveOf(e.given)});
    };
    take();
    while (true) {
        const double reach = group_.back().square * (1 + kSquareTolerance);
        if (bandAt_ < band_.size()) {
            if (band_[bandAt_].square > reach) break;
            take();
            continue;
        }
        // The moves not gathered yet lie past every one gathered: one may still be within reach.
        if (!left_ || least_ > reach) break;
        gather();
    }
    if (group_.size() == 1) return;
    for (Taken& t : group_) t.length = std::hypot(t.move.dx, t.move.dy);
    std::sort(group_.begin(), group_.end(), [](const Taken& a, const Taken& b) {
        return std::tuple(a.length, a.given) < std::tuple(b.length, b.given);
    });
}

std::optional<NearestFirst::Step> NearestFirst::next() {
    const std::size_t listed = listedMoves_.size();
    while (true) {
        if (groupAt_ == group_.size()) nextGroup();
        if (groupAt_ == group_.size()) return std::nullopt;
        const Taken& t = group_[groupAt_++];
        // A move gathered before the grid's skipped moves were given may be one of them.
        if (t.given >= listed &&
            skipped_((t.given - listed) / rows_.size(), (t.given - listed) % rows_.size()))
            continue;
        return Step{t.move, t.given};
    }
}

}  // namespace report
