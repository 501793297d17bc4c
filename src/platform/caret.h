#pragma once

namespace platform {

// What a message about a box's text does to that text when the box gets the focus after it.
enum class Caret {
    unchanged,  // as the box's own focus handling leaves it
    atStart,    // the caret before the first character, nothing selected
    wholeText,  // the whole text selected
};

}  // namespace platform
