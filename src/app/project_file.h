#pragma once

#include <string>
#include <vector>

namespace app {

class Application;

// Lines of the project file before the road-standard key data.
inline constexpr int kProjectFileCoreLines = 179;
// With the road-standard key dialog's height, position, width and cohesion option after them.
inline constexpr int kProjectFileLines = 183;

// The project file for the screens and dialogs as they stand: one value per line in the form of its
// kind, and beside each line the control it comes from ("Form3.Text1"), so a value that cannot be
// saved can be named. A screen or dialog that is not loaded contributes what it holds when created.
struct ProjectFile {
    std::vector<std::string> lines;
    std::vector<std::string> sources;
};
ProjectFile projectFile(Application& app);

}  // namespace app
