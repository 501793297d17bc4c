#pragma once

#include <string>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/handler.h"
#include "report/page_chain.h"

namespace app {

class Application;

// A window of the report preview: one page of the report on a page picture of the printer's sheet
// size, moved inside a fixed viewport by two scroll bars. It has no frame and no close box; it sits
// at the top-left corner of the main window and is left by its own menu commands, which replace the
// main window's menu bar while it is in front.
class PageWindow : public platform::Form {
public:
    // The page it shows.
    report::ReportPage page() const { return page_; }
    // The next-page command of a window that has one.
    virtual platform::MenuItem* nextCommand() { return nullptr; }

    // The viewport and the page picture inside it, at the sheet's size and drawn in twips of the
    // printable area; the report's content procedures draw on the picture, which keeps the drawing.
    platform::Frame Picture1;
    platform::Canvas Picture2;
    platform::ScrollBar VScroll1;
    platform::ScrollBar HScroll1;
    HANDLER(VScroll1, Change);
    HANDLER(HScroll1, Change);

    // Sizes the page from the printer and the scroll bars from the page.
    void Form_Load() override;

protected:
    PageWindow(Application& app, const char* name, report::ReportPage page, int viewportHeight,
               platform::Rect hScroll);

    // The commands, shared by the windows that carry them.
    void nextPage();
    void previousPage();
    // A chain window's close: the whole chain goes and the toolbar comes back.
    void closeChain();
    // The print command: the print-range dialog; the page stays as it is.
    void printReport();

    Application& app_;

private:
    report::ReportPage page_;
};

// The nine windows of the page chain, in chain order, and the drawing window.

class Form1 : public PageWindow {
public:
    explicit Form1(Application& app);
    platform::MenuItem* nextCommand() override { return &Men_Nex; }
    platform::MenuItem Men_Nex{*this, "Men_Nex", "次のﾍﾟｰｼﾞ(&N)"};
    platform::MenuItem Men_Prn{*this, "Men_Prn", "印刷(&P)"};
    platform::MenuItem Men_Cls{*this, "Men_Cls", "閉じる(&C)"};
    HANDLER(Men_Nex, Click);
    HANDLER(Men_Prn, Click);
    HANDLER(Men_Cls, Click);
};

// The chain windows between the first and the last, which carry all four commands.
class MiddlePageWindow : public PageWindow {
public:
    platform::MenuItem* nextCommand() override { return &Men_Nex; }
    platform::MenuItem Men_Pre;
    platform::MenuItem Men_Nex{*this, "Men_Nex", "次のﾍﾟｰｼﾞ(&N)"};
    platform::MenuItem Men_Prn{*this, "Men_Prn", "印刷(&P)"};
    platform::MenuItem Men_Cls{*this, "Men_Cls", "閉じる(&C)"};
    HANDLER(Men_Pre, Click);
    HANDLER(Men_Nex, Click);
    HANDLER(Men_Prn, Click);
    HANDLER(Men_Cls, Click);

protected:
    MiddlePageWindow(Application& app, const char* name, report::ReportPage page, int viewportHeight = 7095,
                     platform::Rect hScroll = {0, 7110, 10665, 255});
};

class Form2 : public MiddlePageWindow {
public:
    explicit Form2(Application& app);
};

class Form5 : public MiddlePageWindow {
public:
    explicit Form5(Application& app);
};

class Form18 : public MiddlePageWindow {
public:
    explicit Form18(Application& app);
};

class Form6 : public MiddlePageWindow {
public:
    explicit Form6(Application& app);
};

class Form8 : public MiddlePageWindow {
public:
    explicit Form8(Application& app);
};

class Form16 : public MiddlePageWindow {
public:
    explicit Form16(Application& app);
};

class Form17 : public MiddlePageWindow {
public:
    explicit Form17(Application& app);
};

class Form20 : public PageWindow {
public:
    explicit Form20(Application& app);
    platform::MenuItem Men_Pre{*this, "Men_Pre", "前のﾍﾟｰｼﾞ(&F)"};
    platform::MenuItem Men_Prn{*this, "Men_Prn", "印刷(&P)"};
    platform::MenuItem Men_Cls{*this, "Men_Cls", "閉じる(&C)"};
    HANDLER(Men_Pre, Click);
    HANDLER(Men_Prn, Click);
    HANDLER(Men_Cls, Click);
};

// The rough reinforcement drawing, opened by the section screen's drawing button.
class Form24 : public PageWindow {
public:
    explicit Form24(Application& app);
    platform::MenuItem Men_Prn{*this, "Men_Prn", "印刷(&P)"};
    platform::MenuItem Men_Cls{*this, "Men_Cls", "閉じる(&C)"};
    HANDLER(Men_Prn, Click);
    // Only the drawing goes; the toolbar comes back.
    HANDLER(Men_Cls, Click);
};

// The window that shows a page of the chain (created on first use), and the drawing window.
PageWindow& pageWindow(Application& app, report::ReportPage page);

// The preview, opened at the chapter of the input screen in front; nothing without one. The section
// chapter needs a complete, current section calculation.
void openPreview(Application& app);
// The rough reinforcement drawing in its window, for a complete, current section calculation.
void openDrawing(Application& app);

}  // namespace app
