#pragma once

#include <QString>

namespace platform::qt {

// Before the QApplication exists: the font hinting that keeps the screen face legible at its small
// sizes, the system's font configuration read without fontconfig's pass over the files it only
// describes, and, for a session without a runtime folder (a bare X server, a test run), a private
// one, the folder Qt would otherwise pick with a warning on every start.
void prepareSession();

// Once the QApplication exists: the program's faces with the screen face as the application's font,
// the option and check-box metrics the twips layouts were made for, Qt's own texts in Japanese
// where its translations are installed, and a focus cue on whichever control has the keyboard.
// False, with a message naming the Debian package to install, when a face is missing.
bool setUpDesktop(QString* error);

}  // namespace platform::qt
