/*
 * Binds a TextBox control to a LineEdit, with this binding as the edit's sink: typed keys,
 * deletes, pastes, clicks and whole edits go to the input functions, a selection the person moves
 * is copied into the box, and refresh shows the box's text, selection, frame, alignment and input
 * method in the edit.
 */
#include "platform/qt/text_binding.h"

#include <QPalette>

#include "platform/form.h"
#include "platform/input.h"
#include "platform/qt/convert.h"
#include "platform/runtime.h"

namespace platform::qt {

TextBinding::TextBinding(TextBox& box, QWidget* parent) : WidgetBinding(box), box_(box) {
    edit_ = new LineEdit(parent, this, this);
    setWidget(edit_);
}

void TextBinding::refresh(Property p) {
    switch (p) {
        case Property::text: showText(); break;
        case Property::selection:
            // Skipped while selectionMoved is writing the box's selection, so the edit's selection
            // is not set back over itself in the middle of that change.
            if (!copyingSelection_) showSelection();
            break;
        case Property::borderStyle: edit_->setFrame(box_.borderStyle() == BorderStyle::fixedSingle); break;
        case Property::alignment:
            edit_->setAlignment(horizontalAlignment(box_.alignment()) | Qt::AlignVCenter);
            break;
        case Property::imeMode: edit_->setInputMethodHints(inputMethodHints(box_.imeMode())); break;
        default: break;
    }
}

void TextBinding::applyColors() {
    QPalette pal = edit_->palette();
    pal.setColor(QPalette::Base, qcolor(box_.backColor()));
    setTextColor(pal, QPalette::Text, box_.foreColor());
    edit_->setPalette(pal);
}

void TextBinding::showText() {
    const QString text = qs(box_.text());
    // Set only when it differs, and with the edit's signals blocked, so that showing the box's
    // text is not reported back as an edit.
    if (edit_->text() != text) {
        const QSignalBlocker block(edit_);
        edit_->setText(text);
    }
    showSelection();
}

void TextBinding::showSelection() { showSelectionIn(*edit_, box_.selStart(), box_.selLength()); }

void TextBinding::typed(int keyAscii) { input::key(box_, keyAscii); }

void TextBinding::deletePressed() { input::deleteKey(box_); }

void TextBinding::inserted(const QString& text) { input::paste(box_, utf8(text)); }

void TextBinding::selectionMoved() {
    // Losing the focus makes Qt drop the selection from view; the box keeps it.
    if (!edit_->hasFocus()) return;
    const auto [start, length] = selectionOf(*edit_);
    // An unchanged selection is not written, so the box sees no change.
    if (start == box_.selStart() && length == box_.selLength()) return;
    copyingSelection_ = true;
    box_.setSelStart(start);
    box_.setSelLength(length);
    copyingSelection_ = false;
}

void TextBinding::edited() {
    TextBox& box = box_;
    const QString text = edit_->text();
    const int caret = charIndexOf(text, edit_->cursorPosition());
    // An edit the box may not take is undone by showing the box's own text again.
    if (!input::reachable(box)) {
        showText();
        return;
    }
    input::edited(box, utf8(text), caret);
}

void TextBinding::clicked() { input::click(box_); }

}  // namespace platform::qt
