#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/color.h"
#include "platform/kept_text.h"

namespace platform {

class Form;
class Runtime;
class Container;

// Geometry in twips, relative to the container's client area.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A face is one of the program's own face names, constants all: a control holds the name, not a
// copy, since every control of a form starts with its form's font.
struct Font {
    std::string_view name = "ＭＳ ゴシック";
    double size = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const Font&, const Font&) = default;
};

// A plain font of a face and size.
inline Font fontOf(std::string_view name, double size) { return Font{name, size}; }

enum class ControlKind {
    textBox,
    label,
    optionButton,
    checkBox,
    comboBox,
    commandButton,
    frame,
    line,
    scrollBar,
    canvas,
    menuItem,
    toolbar
};

// What a view (the Qt widget of a control) is told to refresh.
enum class Property {
    geometry,
    text,
    value,
    list,
    enabled,
    visible,
    borderStyle,
    colors,
    font,
    alignment,
    selection,
    imeMode,
    tabIndex,
    drawing,
    toolTip,
    buttons,
    focus
};

enum class Alignment { left = 0, right = 1, center = 2 };

// Input-method modes of a text box or combo.
enum class ImeMode {
    noControl = 0,
    on = 1,
    off = 2,
    disable = 3,
    hiragana = 4,
    katakana = 5,
    katakanaHalf = 6,
    alphaFull = 7,
    alpha = 8
};

class ControlView {
public:
    virtual ~ControlView() = default;
    virtual void propertyChanged(Property p) = 0;
};

using Handler = std::function<void()>;
using KeyHandler = std::function<void(int& keyAscii)>;

class Control {
public:
    Control(Container& parent, ControlKind kind, const KeptText::Source& name, Rect geometry);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_.str(); }
    ControlKind kind() const { return kind_; }
    Form& form() const { return form_; }
    Container& parent() const { return parent_; }
    Runtime& runtime() const;

    const Rect& geometry() const { return geometry_; }
    void setGeometry(const Rect& r);
    int left() const { return geometry_.left; }
    int top() const { return geometry_.top; }
    int width() const { return geometry_.width; }
    int height() const { return geometry_.height; }
    void setLeft(int v) { setGeometry({v, geometry_.top, geometry_.width, geometry_.height}); }
    void setTop(int v) { setGeometry({geometry_.left, v, geometry_.width, geometry_.height}); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // The control's own flag; see isShowing() for the effect of hidden containers and forms.
    bool visible() const { return visible_; }
    void setVisible(bool on);
    bool isShowing() const;
    // Whether a person can reach it: showing, and it and the frames it is in enabled.
    bool isReachable() const;

    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int v);
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color c);
    Color backColor() const { return backColor_; }
    void setBackColor(Color c);
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    void setFontSize(double size);
    const std::string& toolTip() const { return toolTip_; }
    void setToolTip(std::string t);

    // A focus request from code; harmless on a control that cannot take the focus now.
    void setFocus();
    bool canFocus() const;
    bool hasFocus() const;

    // Event handlers: a form connects its own by declaring them (HANDLER, platform/handler.h).
    Handler onClick, onDblClick, onGotFocus, onLostFocus, onChange;
    KeyHandler onKeyPress;

    void attachView(ControlView* v) { view_ = v; }
    ControlView* view() const { return view_; }

    void notify(Property p) const;

protected:
    // Runs a handler as a reaction of this control, inside the step that set its value; nothing
    // reacts while the form is being built.
    void fire(const Handler& h) const;

private:
    Form& form_;
    Container& parent_;
    ControlKind kind_;
    KeptText name_;
    Rect geometry_;
    bool enabled_ = true;
    bool visible_ = true;
    int tabIndex_ = 0;
    Color foreColor_ = kBlack;
    Color backColor_;
    Font font_;
    std::string toolTip_;
    ControlView* view_ = nullptr;
};

// Gives the controls TabIndex 0, 1, 2 ... in the order listed: the order Tab visits them in.
void setTabOrder(std::span<Control* const> order);
void setTabOrder(std::initializer_list<Control*> order);

// A form or a frame: holds controls, and its option buttons form one group.
class Container {
public:
    virtual ~Container() = default;
    const std::vector<Control*>& children() const { return children_; }
    virtual Form& containerForm() = 0;
    // The control a frame is, or nullptr for a form.
    virtual Control* asControl() { return nullptr; }
    // Font a new control starts with: the form's font.
    virtual const Font& defaultFont() const = 0;

private:
    friend class Control;
    std::vector<Control*> children_;
};

}  // namespace platform
