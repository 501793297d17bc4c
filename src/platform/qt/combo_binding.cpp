/*
 * Binds a ComboBox to a QComboBox, which is made editable with a LineEdit as its edit part for the
 * drop-down combo style. Each change the person makes goes to the core through the input
 * functions. The widget then shows the core's list, value and selection again, with Qt's signals
 * blocked so that showing a value is never taken for a pick.
 */
#include "platform/qt/combo_binding.h"

#include <QKeyEvent>
#include <QPalette>
#include <QPointer>
#include <QSignalBlocker>

#include "platform/form.h"
#include "platform/input.h"
#include "platform/qt/convert.h"
#include "platform/runtime.h"

namespace platform::qt {
namespace {

// A drop-down list: Enter is a key press of the control; the other keys move through the list.
class ListCombo : public QComboBox {
public:
    ListCombo(QWidget* parent, ComboBinding* binding) : QComboBox(parent), binding_(binding) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Enter goes to the binding as a key; once the binding is destroyed the QPointer is null
        // and the combo handles Enter as Qt does.
        if (binding_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
            e->accept();
            binding_->typed(input::kEnter);
            return;
        }
        QComboBox::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        QComboBox::focusInEvent(e);
        if (binding_) binding_->focusArrived(e->reason());
    }

private:
    QPointer<ComboBinding> binding_;
};

}  // namespace

ComboBinding::ComboBinding(ComboBox& combo, QWidget* parent) : WidgetBinding(combo), combo_(combo) {
    widget_ = new ListCombo(parent, this);
    setWidget(widget_);
    if (combo.style() == ComboBox::Style::dropDownCombo) {
        widget_->setEditable(true);
        edit_ = new LineEdit(widget_, this, this);
        widget_->setLineEdit(edit_);
        // Completion would change the text behind the core's back.
        widget_->setCompleter(nullptr);
        widget_->setInsertPolicy(QComboBox::NoInsert);
        // Qt picks the entry whose text was typed when the keyboard leaves the box; that pick would
        // call the focus back from the box Enter moved it to. Only a choice from the list picks.
        QObject::disconnect(edit_, &QLineEdit::editingFinished, widget_, nullptr);
    }
    // Qt emits activated only for a choice the person makes, not for setCurrentIndex, so a value
    // shown from the core never comes back as a pick.
    connect(widget_, &QComboBox::activated, this, [this](int index) { picked(index); });
}

void ComboBinding::refresh(Property p) {
    switch (p) {
        case Property::list: showList(); break;
        case Property::value: showValue(); break;
        case Property::selection:
            // Skipped while selectionMoved is writing the edit's selection into the core, so the
            // refresh that raises is not written back into the edit it came from.
            if (!copyingSelection_) showSelection();
            break;
        case Property::imeMode:
            widget_->setInputMethodHints(inputMethodHints(combo_.imeMode()));
            if (edit_) edit_->setInputMethodHints(inputMethodHints(combo_.imeMode()));
            break;
        default: break;
    }
}

void ComboBinding::applyColors() {
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Base, qcolor(combo_.backColor()));
    setTextColor(pal, QPalette::Text, combo_.foreColor());
    widget_->setPalette(pal);
}

void ComboBinding::showList() {
    {
        // Blocked so that clearing and refilling emits no index changes; the value is then shown
        // again because clear() drops the current index.
        const QSignalBlocker block(widget_);
        widget_->clear();
        for (const std::string& item : combo_.items()) widget_->addItem(qs(item));
    }
    showValue();
}

void ComboBinding::showValue() {
    {
        const QSignalBlocker block(widget_);
        widget_->setCurrentIndex(combo_.listIndex());
        if (edit_) {
            const QSignalBlocker blockEdit(edit_);
            edit_->setText(qs(combo_.text()));
        }
    }
    showSelection();
}

void ComboBinding::showSelection() {
    if (edit_) showSelectionIn(*edit_, combo_.selStart(), combo_.selLength());
}

void ComboBinding::picked(int index) {
    if (!act([&] { input::choose(combo_, index); })) return;
    showValue();  // a pick the core refused leaves the combo as the core has it
}

void ComboBinding::typed(int keyAscii) { input::key(combo_, keyAscii); }

bool ComboBinding::editable() const {
    return input::reachable(combo_) && combo_.style() == ComboBox::Style::dropDownCombo;
}

void ComboBinding::deletePressed() { input::deleteKey(combo_); }

void ComboBinding::inserted(const QString& text) { input::paste(combo_, utf8(text)); }

void ComboBinding::selectionMoved() {
    // Only a selection the person moves in the focused edit part is copied, and an unchanged one
    // is skipped so that no needless refresh follows.
    if (!edit_ || !edit_->hasFocus()) return;
    const auto [start, length] = selectionOf(*edit_);
    if (start == combo_.selStart() && length == combo_.selLength()) return;
    copyingSelection_ = true;
    combo_.setSelStart(start);
    combo_.setSelLength(length);
    copyingSelection_ = false;
}

void ComboBinding::edited() {
    ComboBox& combo = combo_;
    const QString text = edit_->text();
    // The core counts characters: with one emoji (two UTF-16 units) before it, cursor position 3
    // becomes caret 2.
    const int caret = charIndexOf(text, edit_->cursorPosition());
    // When the text cannot be edited now, the typed text is discarded by showing the core's value
    // again.
    if (!editable()) {
        showValue();
        return;
    }
    input::edited(combo, utf8(text), caret);
}

}  // namespace platform::qt
