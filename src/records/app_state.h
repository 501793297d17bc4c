#pragma once

#include <string>

namespace app {

// 0 none, 1 design-conditions screen, 2 dimensions screen, 3 section screen.
enum ScreenId { kNoScreen = 0, kConditionsScreen = 1, kDimensionsScreen = 2, kSectionScreen = 3 };

// What decides which file and print commands are offered. Whether the stability check is done is
// kept with its results (StabilityResults::checkDone).
struct AppState {
    int currentScreen = kNoScreen;
    int sectionCalcDone = 0;
    std::string currentFileName;
    float firstPageNumber = 0;
    int pagesPrinted = 0;
};

}  // namespace app
