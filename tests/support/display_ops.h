#pragma once

// The texts and the lines of a recorded page, each in the order they were drawn.

#include <vector>

#include "platform/page_recorder.h"

namespace displaytest {

std::vector<platform::TextRun> textRuns(const platform::DisplayList& list);
std::vector<platform::LineOp> lineOps(const platform::DisplayList& list);

}  // namespace displaytest
