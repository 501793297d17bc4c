#pragma once

#include <string>

#include "platform/page_recorder.h"

namespace platform {

// A display list as plain text, one operation per line, for comparing pages in tests:
//   text <x> <y> <size> #RRGGBB "<text>"
//   line <x1> <y1> <x2> <y2> <style>
//   beep
// Numbers are rounded to 1/1000 and written without trailing zeros ("5500", "2912.5"). In the
// quoted text a backslash, a double quote and control characters are escaped (\\, \", \n, \xNN).
std::string dumpDisplayList(const DisplayList& list);

}  // namespace platform
