#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"

namespace platform {

enum class BorderStyle { none = 0, fixedSingle = 1 };

class TextBox : public Control {
public:
    TextBox(Container& parent, const KeptText::Source& name, Rect r);

    const std::string& text() const { return text_; }
    // The text read as a plain decimal (readPlainDecimal): read at the first ask after it changes,
    // since commands read a box's number many times between changes.
    const std::optional<double>& plainNumber() const {
        if (!plainNumberRead_) readPlainNumber();
        return plainNumber_;
    }
    // Code or a person changed the text: the Change reaction runs when it differs.
    void setText(std::string t);
    // setText(""), with no text made for a box that is empty already, as most are when a screen
    // empties its boxes.
    void clearText() {
        if (!text_.empty()) setText(std::string());
    }
    // SelStart / SelLength count characters, not bytes.
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelStart(int start);
    void setSelLength(int length);
    void selectAll();
    std::string selectedText() const;
    // Replaces the selection as typing or pasting does (runs Change when the text differs).
    void replaceSelection(const std::string& s);
    int length() const;

    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle b);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    ImeMode imeMode() const { return imeMode_; }
    void setImeMode(ImeMode m);

private:
    void readPlainNumber() const;

    std::string text_;
    mutable std::optional<double> plainNumber_;
    mutable bool plainNumberRead_ = false;
    int selStart_ = 0;
    int selLength_ = 0;
    BorderStyle borderStyle_ = BorderStyle::fixedSingle;
    Alignment alignment_ = Alignment::left;
    ImeMode imeMode_ = ImeMode::noControl;
};

class Label : public Control {
public:
    Label(Container& parent, const KeptText::Source& name, Rect r, const KeptText::Source& caption = {});
    const std::string& caption() const { return caption_.str(); }
    void setCaption(std::string c);
    // setCaption(""), with no text made for a caption that is empty already, as most are when the
    // screens empty their results.
    void clearCaption() {
        if (!caption_.view().empty()) setCaption(std::string());
    }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle b);
    // A transparent label shows what lies beneath (the form's background and drawing).
    bool transparent() const { return transparent_; }
    void setTransparent(bool on);

private:
    KeptText caption_;
    Alignment alignment_ = Alignment::left;
    BorderStyle borderStyle_ = BorderStyle::none;
    bool transparent_ = false;
};

class OptionButton : public Control {
public:
    OptionButton(Container& parent, const KeptText::Source& name, Rect r,
                 const KeptText::Source& caption = {});
    const std::string& caption() const { return caption_.str(); }
    void setCaption(std::string c);
    bool value() const { return value_; }
    // Switching on turns the others of the group off and runs Click; switching off runs nothing.
    void setValue(bool on);

private:
    KeptText caption_;
    bool value_ = false;
};

class CheckBox : public Control {
public:
    CheckBox(Container& parent, const KeptText::Source& name, Rect r, const KeptText::Source& caption = {});
    const std::string& caption() const { return caption_.str(); }
    void setCaption(std::string c);
    int value() const { return value_; }  // 0 unchecked, 1 checked, 2 grayed
    // A value that changes runs Click, from code as from a person.
    void setValue(int v);

private:
    KeptText caption_;
    int value_ = 0;
};

class ComboBox : public Control {
public:
    enum class Style { dropDownCombo = 0, dropDownList = 2 };
    ComboBox(Container& parent, const KeptText::Source& name, Rect r, Style style = Style::dropDownCombo);

    Style style() const { return style_; }
    const std::vector<std::string>& items() const { return items_; }
    int listCount() const { return static_cast<int>(items_.size()); }
    const std::string& item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    void addItem(std::string s);
    // Empties the list and the text.
    void clear();

    int listIndex() const { return listIndex_; }
    // A list index that changes runs Click; -1 empties the choice.
    void setListIndex(int index);
    const std::string& text() const { return text_; }
    // The edit part of a combo: a text that changes runs Change; it chooses nothing in the list.
    void setText(std::string t);
    // setText(""), with no text made for a combo whose edit part is empty already.
    void clearText() {
        if (!text_.empty()) setText(std::string());
    }
    ImeMode imeMode() const { return imeMode_; }
    void setImeMode(ImeMode m);
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelStart(int start);
    void setSelLength(int length);
    void replaceSelection(const std::string& s);

private:
    Style style_;
    std::vector<std::string> items_;
    int listIndex_ = -1;
    std::string text_;
    int selStart_ = 0;
    int selLength_ = 0;
    ImeMode imeMode_ = ImeMode::noControl;
};

class CommandButton : public Control {
public:
    CommandButton(Container& parent, const KeptText::Source& name, Rect r,
                  const KeptText::Source& caption = {});
    const std::string& caption() const { return caption_.str(); }
    void setCaption(std::string c);
    // A button that is the caption of the caption-less option beside it ("常時" beside its option):
    // like the option, it makes its choice on a click or Space, never on Enter.
    bool standsForOption() const { return standsForOption_; }
    void setStandsForOption(bool on) { standsForOption_ = on; }

private:
    KeptText caption_;
    bool standsForOption_ = false;
};

class Frame : public Control, public Container {
public:
    Frame(Container& parent, const KeptText::Source& name, Rect r, const KeptText::Source& caption = {});
    const std::string& caption() const { return caption_.str(); }
    void setCaption(std::string c);
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle b);
    Form& containerForm() override { return form(); }
    Control* asControl() override { return this; }
    const Font& defaultFont() const override { return font(); }

private:
    KeptText caption_;
    BorderStyle borderStyle_ = BorderStyle::fixedSingle;
};

// A straight line drawn on its container; its end points are twips of the container.
class Line : public Control {
public:
    Line(Container& parent, const KeptText::Source& name, int x1, int y1, int x2, int y2);
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    void setPoints(int x1, int y1, int x2, int y2);
    Color borderColor() const { return foreColor(); }
    void setBorderColor(Color c) { setForeColor(c); }
    int borderWidth() const { return borderWidth_; }  // pixels
    void setBorderWidth(int w);
    int lineStyle() const { return lineStyle_; }  // 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot
    void setLineStyle(int s);

private:
    int x1_, y1_, x2_, y2_;
    int borderWidth_ = 1;
    int lineStyle_ = 1;
};

class ScrollBar : public Control {
public:
    enum class Orientation { horizontal, vertical };
    ScrollBar(Container& parent, const KeptText::Source& name, Rect r, Orientation o);
    Orientation orientation() const { return orientation_; }
    int min() const { return min_; }
    int max() const { return max_; }
    int value() const { return value_; }
    int smallChange() const { return smallChange_; }
    int largeChange() const { return largeChange_; }
    void setRange(int min, int max);
    void setSteps(int small, int large);
    // A value that changes runs Change.
    void setValue(int v);

private:
    Orientation orientation_;
    int min_ = 0;
    int max_ = 32767;
    int value_ = 0;
    int smallChange_ = 1;
    int largeChange_ = 1;
};

// An item of a form's menu bar or of one of its menus; "-" as caption is a separator.
class MenuItem : public Control {
public:
    MenuItem(Container& parent, const KeptText::Source& name, std::string_view caption,
             MenuItem* menu = nullptr);
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    MenuItem* menu() const { return menu_; }
    const std::vector<MenuItem*>& items() const { return items_; }
    bool isSeparator() const { return caption_ == "-"; }

private:
    std::string caption_;
    MenuItem* menu_;
    std::vector<MenuItem*> items_;
};

// A toolbar whose buttons are addressed by index from 1; a button of kind separator has no command.
class Toolbar : public Control {
public:
    struct Button {
        std::string key;
        std::string caption;
        std::string toolTip;
        int image = 0;  // 1-based index into the owner's image list, 0 none
        bool separator = false;
        bool enabled = true;
    };
    Toolbar(Container& parent, const KeptText::Source& name, Rect r);
    void addButton(Button b);
    int buttonCount() const { return static_cast<int>(buttons_.size()); }
    const Button& button(int index) const;
    void setButtonEnabled(int index, bool on);
    std::function<void(int index)> onButtonClick;

private:
    std::vector<Button> buttons_;
};

}  // namespace platform
