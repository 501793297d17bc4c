#pragma once

#include <string>
#include <vector>

#include "platform/control.h"

namespace platform {

class Runtime;
class MenuItem;

enum class FormBorder { none = 0, fixedSingle = 1, sizable = 2, fixedDialog = 3 };

// What the window of a form (the Qt layer) is told to refresh.
enum class FormProperty { shown, hidden, geometry, caption, menu };

class FormView {
public:
    virtual ~FormView() = default;
    virtual void formChanged(FormProperty p) = 0;
};

// A screen, dialog or page window: one instance, created on first use and destroyed by unload.
// Derived classes declare their controls as members with their names and twips places, and their
// handlers with HANDLER (platform/handler.h). The constructor sets the design-time state: nothing
// reacts to it. Once the runtime has the complete object, values set react, and Form_Load runs.
class Form : public Container {
public:
    Form(Runtime& runtime, std::string name, int clientWidth, int clientHeight);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Runtime& runtime() const { return runtime_; }
    const std::string& name() const { return name_; }
    Form& containerForm() override { return *this; }
    const Font& defaultFont() const override { return font_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    int left() const { return left_; }
    int top() const { return top_; }
    void setLeft(int v);
    void setTop(int v);
    int clientWidth() const { return clientWidth_; }
    int clientHeight() const { return clientHeight_; }
    const Font& font() const { return font_; }
    void setFont(const Font& f) { font_ = f; }
    Color backColor() const { return backColor_; }
    void setBackColor(Color c) { backColor_ = c; }
    FormBorder border() const { return border_; }
    void setBorder(FormBorder b) { border_ = b; }
    bool controlBox() const { return controlBox_; }
    void setControlBox(bool on) { controlBox_ = on; }
    bool minButton() const { return minButton_; }
    bool maxButton() const { return maxButton_; }
    void setMinMaxButtons(bool min, bool max) {
        minButton_ = min;
        maxButton_ = max;
    }
    // A dialog that opens in the middle of the screen; the others open over the main window.
    bool centredOnScreen() const { return centredOnScreen_; }
    void setCentredOnScreen(bool on) { centredOnScreen_ = on; }
    // A child window of the main window (MDI child); dialogs are not.
    bool mdiChild() const { return mdiChild_; }
    void setMdiChild(bool on) { mdiChild_ = on; }

    bool visible() const { return visible_; }
    bool modal() const { return modal_; }
    // Shows the form modeless and activates it.
    void show();
    // Shows the form modally; returns when it is hidden or unloaded.
    void showModal();
    void hide();

    // Every control of the form, frames' contents included, in declaration order.
    std::vector<Control*> allControls() const;
    Control* findControl(const std::string& name) const;
    Control* activeControl() const { return activeControl_; }
    // The menu bar of a form that has one (its top-level items).
    std::vector<MenuItem*> menuBar() const;

    // Events of the form itself, overridden by the forms that handle them.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    // cancel != 0 keeps the form (the closing is withdrawn); unloadMode 0 is the close box.
    virtual void Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {}
    virtual void Form_Unload() {}

    void attachView(FormView* v) { view_ = v; }
    FormView* view() const { return view_; }

private:
    friend class Runtime;
    friend class Control;
    void notify(FormProperty p) const;

    Runtime& runtime_;
    std::string name_;
    std::string caption_;
    int left_ = 0;
    int top_ = 0;
    int clientWidth_;
    int clientHeight_;
    Font font_;
    Color backColor_;
    FormBorder border_ = FormBorder::sizable;
    bool controlBox_ = true;
    bool minButton_ = true;
    bool maxButton_ = true;
    bool mdiChild_ = true;
    bool centredOnScreen_ = false;
    bool visible_ = false;
    bool modal_ = false;
    bool loaded_ = false;
    Control* activeControl_ = nullptr;
    FormView* view_ = nullptr;
};

}  // namespace platform
