/*
 * Filters a recorded display list by the kind of operation while keeping draw order; textRuns and
 * lineOps are the two filters the tests use.
 */
#include "support/display_ops.h"

namespace displaytest {
namespace {

// Copies each op that holds the alternative Op and skips the rest; an empty list gives an empty
// vector.
template <typename Op>
std::vector<Op> only(const platform::DisplayList& list) {
    std::vector<Op> out;
    for (const platform::DisplayOp& op : list)
        if (const auto* o = std::get_if<Op>(&op)) out.push_back(*o);
    return out;
}

}  // namespace

std::vector<platform::TextRun> textRuns(const platform::DisplayList& list) {
    return only<platform::TextRun>(list);
}
std::vector<platform::LineOp> lineOps(const platform::DisplayList& list) {
    return only<platform::LineOp>(list);
}

}  // namespace displaytest
