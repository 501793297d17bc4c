#pragma once

// The print command as an engineer uses it.

#include "support/dimensions_screen.h"

namespace printtest {

// File > 印刷: everything (design conditions, stability and section) with the drawing, the pages
// numbered from 1, and ＯＫ.
void printEverything(dimensionstest::Screen& s);

}  // namespace printtest
