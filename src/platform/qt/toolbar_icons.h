#pragma once

#include <QIcon>

namespace platform::qt {

// The main window's toolbar images by their index in its image list: 1 a blank sheet, 2 an opening
// folder, 3 a diskette, 4 a sheet under a magnifying glass, 5 a printer. Drawn at 16 by 16 pixels
// (and at twice that for high-dpi screens); any other index has no image.
QIcon toolbarIcon(int image);

}  // namespace platform::qt
