/*
 * Routes a single-line box's input through an EditSink instead of letting Qt edit the text. Key
 * presses, input-method commits, paste, cut, clicks and focus arrivals become sink calls, while
 * caret and selection moves stay Qt's and are reported back. Each path checks alive() first,
 * because the sink's owning QObject may be destroyed by a handler halfway through. showSelectionIn
 * and selectionOf convert between the core's character positions and the QString positions of the
 * edit.
 */
#include "platform/qt/line_edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSignalBlocker>

#include "platform/input.h"
#include "platform/qt/convert.h"

namespace platform::qt {
namespace {

// Rejects control characters below 0x20 and DEL, so Tab or Escape text never reaches the sink as a
// character; empty text counts as not printable.
bool printable(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    }
    return true;
}

// A single-line box takes the first line of what is pasted.
QString firstLine(const QString& text) {
    // Cuts at the first CR or LF: "ab\r\ncd" gives "ab".
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return end < 0 ? text : text.left(end);
}

}  // namespace

// Shows the core's selection in a line edit (caret at its end, as Qt's setSelection leaves it).
void showSelectionIn(QLineEdit& edit, int selStart, int selLength) {
    // Without the blocker, moving the selection from the core would emit cursorPositionChanged
    // back into the sink's selectionMoved.
    const QSignalBlocker block(&edit);
    const QString text = edit.text();
    const int start = utf16PositionOf(text, selStart);
    const int end = utf16PositionOf(text, selStart + selLength);
    // A zero-length selection shows as the caret alone.
    if (end > start)
        edit.setSelection(start, end - start);
    else
        edit.setCursorPosition(start);
}

// The selection Qt shows, in characters: {start, length}.
std::pair<int, int> selectionOf(const QLineEdit& edit) {
    const QString text = edit.text();
    if (!edit.hasSelectedText()) {
        const int caret = charIndexOf(text, edit.cursorPosition());
        return {caret, 0};
    }
    const int start = edit.selectionStart();
    const int end = start + static_cast<int>(edit.selectedText().size());
    return {charIndexOf(text, start), charIndexOf(text, end) - charIndexOf(text, start)};
}

LineEdit::LineEdit(QWidget* parent, EditSink* sink, QObject* sinkObject)
    : QLineEdit(parent), sink_(sink), sinkObject_(sinkObject) {
    // With sinkObject as the context, Qt drops these connections once that object is destroyed.
    connect(this, &QLineEdit::textEdited, sinkObject, [this] { sink_->edited(); });
    connect(this, &QLineEdit::cursorPositionChanged, sinkObject, [this] { sink_->selectionMoved(); });
    connect(this, &QLineEdit::selectionChanged, sinkObject, [this] { sink_->selectionMoved(); });
}

void LineEdit::type(const QString& text) {
    // toUcs4 turns a surrogate pair into one code point, so one typed call is made for each
    // character.
    for (char32_t c : text.toUcs4()) {
        // A key handler may destroy the sink's owner, so each character checks again.
        if (!alive()) return;
        sink_->typed(static_cast<int>(c));
    }
}

void LineEdit::keyPressEvent(QKeyEvent* e) {
    if (!alive()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // Accepted so the key does not propagate to the parent widget.
    e->accept();
    if (e->matches(QKeySequence::Paste)) {
        sink_->inserted(firstLine(QGuiApplication::clipboard()->text()));
        return;
    }
    if (e->matches(QKeySequence::Cut)) {
        // Cut without a selection does nothing; otherwise copy puts the selection on the clipboard
        // and the empty insert removes it through the core.
        if (!hasSelectedText()) return;
        copy();
        sink_->inserted(QString());
        return;
    }
    // Qt's undo history would bring back texts behind the core's back.
    if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo)) return;
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: sink_->typed(input::kEnter); return;
        case Qt::Key_Backspace: sink_->typed(input::kBackspace); return;
        case Qt::Key_Delete: sink_->deletePressed(); return;
        default: break;
    }
    // Shift alone still types; keys with Ctrl, Alt or Meta pass to Qt for its shortcuts and caret
    // moves.
    const bool command = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!command && printable(e->text())) {
        type(e->text());
        return;
    }
    // Arrows, Home and End land here, and Qt's caret move comes back through selectionMoved.
    QLineEdit::keyPressEvent(e);
}

void LineEdit::inputMethodEvent(QInputMethodEvent* e) {
    if (!alive() || e->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    // The composition is Qt's to show; what the input method commits is typed like keys.
    const QString committed = e->commitString();
    // The same preedit and attributes without the commit string, so Qt only updates the
    // composition shown.
    QInputMethodEvent composing(e->preeditString(), e->attributes());
    QLineEdit::inputMethodEvent(&composing);
    type(committed);
}

void LineEdit::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    // The release that ends a double-click is not also reported as a click.
    if (releaseAfterDoubleClick_) {
        releaseAfterDoubleClick_ = false;
        return;
    }
    if (e->button() == Qt::LeftButton && alive()) sink_->clicked();
}

void LineEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    QLineEdit::mouseDoubleClickEvent(e);
    if (e->button() != Qt::LeftButton || !alive()) return;
    releaseAfterDoubleClick_ = true;
    sink_->doubleClicked();
}

void LineEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (alive()) sink_->focusArrived(e->reason());
}

}  // namespace platform::qt
