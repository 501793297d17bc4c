#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

class Application;

// Lines of the project file before the road-standard key data.
inline constexpr int kProjectFileCoreLines = 179;
// With the road-standard key dialog's height, position, width and cohesion option after them.
inline constexpr int kProjectFileLines = 183;

// The file dialogs' filter, and the project folder: "クレタム" in the home folder ("" without a home).
inline constexpr const char* kProjectFilter = "クレタム(.rcy)|*.rcy";
std::string projectFolder();

// The project file for the screens and dialogs as they stand: one value per line in the form of its
// kind, and beside each line the control it comes from ("Form3.Text1"), so a value that cannot be
// saved can be named. A screen or dialog that is not loaded contributes what it holds when created.
struct ProjectFile {
    std::vector<std::string> lines;
    std::vector<std::string> sources;
};
ProjectFile projectFile(Application& app);

// Opens the project file at `path` onto the screens. A file that cannot be read is named in a
// message, and the project on the screens stays, with `previous` its file again.
void openProject(Application& app, const std::string& path, const std::string& previous);

// Runs one step of reading a project: a step that fails ends where it failed, keeps what it did
// before, and the reading goes on with its next step.
template <class Step>
void attemptStep(Step&& step) {
    try {
        step();
    } catch (const std::exception&) {}
}

// Puts the lines of a project file back into the controls they came from, one group at a time in
// the order Open needs them (each group creates its screen or dialog when it is not loaded). The
// setting of each control is its own step; a control reacts to its new value as to a person's.
class ProjectReader {
public:
    // lines: a whole file of at least kProjectFileCoreLines lines.
    ProjectReader(Application& app, const std::vector<std::string>& lines);

    void conditions();      // Form3
    void dimensions();      // Form4
    void residentialKey();  // Form19
    void roadKey();         // Form26, when the file has the lines after the flag
    void seismic();         // Form25
    void checkMethods();    // Form14, Form21
    void covers();          // Form22
    void sectionInputs();   // Form7: options and section KA
    // Form7: the bars, each only where `choosing` takes its design position (0 for A).
    void bars(const std::function<bool(int)>& choosing);
    void sectionRows();  // Form7: spacings, covers, results and the single-layer box
    // The δ-computed flag: 1 when its line is the whole number 1, else 0.
    int deltaDerivedFlag() const;
    // The bar the file chooses at design position `position` (0 for A): its list index, or none
    // when the line is not one.
    std::optional<int> bar(int position) const;

private:
    Application& app_;
    const std::vector<std::string>& lines_;
};

}  // namespace app
