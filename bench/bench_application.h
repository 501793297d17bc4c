#pragma once

namespace bench {

// The Qt application the painting benchmarks need, made once (offscreen unless a platform is set)
// with the program's faces registered; it lives until the process ends.
void ensureApplication();

}  // namespace bench
