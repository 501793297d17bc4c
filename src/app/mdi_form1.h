#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/handler.h"

#include <string>

namespace app {

class Application;

// Toolbar1 buttons by index.
enum ToolbarButton {
    kToolbarNew = 1,
    kToolbarOpen = 2,
    kToolbarSave = 3,
    kToolbarSeparator = 4,
    kToolbarPreview = 5,
    kToolbarPrint = 6
};

// The main window: menus, toolbar, and the commands that start, close and end a project.
class MDIForm1 : public platform::Form {
public:
    explicit MDIForm1(Application& app);

    platform::MenuItem Men_F{*this, "Men_F", "ﾌｧｲﾙ(&F)"};
    platform::MenuItem Men_FNew{*this, "Men_FNew", "新規作成(&N)", &Men_F};
    platform::MenuItem Men_FOpn{*this, "Men_FOpn", "開く(&O)", &Men_F};
    platform::MenuItem Men_FCls{*this, "Men_FCls", "閉じる(&C)", &Men_F};
    platform::MenuItem Men_FL1{*this, "Men_FL1", "-", &Men_F};
    platform::MenuItem Men_FOvw{*this, "Men_FOvw", "上書き保存(&V)", &Men_F};
    platform::MenuItem Men_FSav{*this, "Men_FSav", "名前を付けて保存(&A)", &Men_F};
    platform::MenuItem Men_FL2{*this, "Men_FL2", "-", &Men_F};
    platform::MenuItem Men_FImg{*this, "Men_FImg", "印刷イメージ(&I)", &Men_F};
    platform::MenuItem Men_FPrn{*this, "Men_FPrn", "印刷(&P)", &Men_F};
    platform::MenuItem Men_FL3{*this, "Men_FL3", "-", &Men_F};
    platform::MenuItem Men_FEnd{*this, "Men_FEnd", "終了(&X)", &Men_F};
    platform::MenuItem Men_S{*this, "Men_S", "参考(&S)"};
    platform::MenuItem Men_H{*this, "Men_H", "ﾍﾙﾌﾟ(&H)"};
    platform::MenuItem Men_FVer{*this, "Men_FVer", "ﾊﾞｰｼﾞｮﾝ情報(&A)", &Men_H};
    platform::Toolbar Toolbar1{*this, "Toolbar1", {0, 0, 11400, 630}};

    // New: a fresh design-conditions screen in place of the project, once the engineer agrees to
    // close the one on the screens.
    void FileNew();
    // Open: a project read from its file in place of the one on the screens (once the engineer agrees
    // to close that one), every result recomputed. A file that cannot be read whole as a project
    // changes nothing and is reported.
    void FileOpen();
    // The report preview, opened at the chapter of the input screen in front.
    void FileImage();
    // Save: the project over the file it has (or the file its link points to); without a file name it
    // is Save As.
    void FileUpdate();
    // The File menu and the toolbar follow the results alike: preview and print once the stability
    // check is done, Save As once the section calculation is, Save once the project also has a file.
    void followResults();
    // The print job of the print-range dialog's OK: the printer dialog, then the chosen range on
    // the printer. A job that fails is dropped and named in one message.
    void FilePrint();

    void MDIForm_Load();
    void Form_Load() override { MDIForm_Load(); }
    void Form_QueryUnload(int& cancel, int unloadMode) override { MDIForm_QueryUnload(cancel, unloadMode); }
    void MDIForm_QueryUnload(int& cancel, int unloadMode);
    HANDLER(Men_F, Click);
    HANDLER(Men_FNew, Click);
    HANDLER(Men_FOpn, Click);
    HANDLER(Men_FCls, Click);
    HANDLER(Men_FOvw, Click);
    HANDLER(Men_FSav, Click);
    HANDLER(Men_FImg, Click);
    HANDLER(Men_FPrn, Click);
    HANDLER(Men_FEnd, Click);
    HANDLER(Men_S, Click);
    HANDLER(Men_FVer, Click);
    HANDLER(Toolbar1, ButtonClick);

private:
    // What New and Close both drop: the results, the δ-computed flag and the project's windows.
    // The rebar-cover and road key dialogs stay, with the values of the previous project.
    void dropProject();
    // Writes the project file; a failure is shown to the engineer and leaves the old file as it was.
    bool writeProject(const std::string& path);
    void saveFailed(const std::string& path, const std::string& reason);
    // An input screen exists: there is a project that New or Open would discard.
    bool projectOnScreens() const;
    // The Close question; false when the engineer keeps the project.
    bool closeConfirmed();
    // The folder the file dialogs open in: the folder of the file last chosen in either of them, or
    // else the project folder (made for the save dialog when it is missing).
    std::string dialogFolder(bool forSaving);
    void folderUsed(const std::string& chosen);

    Application& app_;
    std::string lastFolder_;
};

}  // namespace app
