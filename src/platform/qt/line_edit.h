#pragma once

#include <QLineEdit>
#include <QPointer>
#include <utility>

namespace platform::qt {

// Where a line edit sends what the person does; the text itself is changed only by the core.
class EditSink {
public:
    virtual ~EditSink() = default;
    // A character, Enter (13) or Backspace (8), as a key press of the control.
    virtual void typed(int keyAscii) = 0;
    virtual void deletePressed() = 0;
    // Paste (and cut, with an empty text): replaces the selection.
    virtual void inserted(const QString& text) = 0;
    // Qt moved the caret or the selection (arrows, Home, End, the mouse).
    virtual void selectionMoved() = 0;
    // Qt changed the text by a way of its own (its context menu, drag and drop).
    virtual void edited() = 0;
    virtual void clicked() = 0;
    virtual void doubleClicked() = 0;
    virtual void focusArrived(Qt::FocusReason reason) = 0;
};

// A single-line edit whose edits go through the core: printable characters, Enter and Backspace
// become key presses (KeyPress first, so a handler can swallow them), Delete, paste and cut become
// edits of the selection; caret movement stays Qt's and is copied back.
class LineEdit : public QLineEdit {
public:
    // sinkObject is the QObject that owns the sink: when it goes, the edit stops calling it.
    LineEdit(QWidget* parent, EditSink* sink, QObject* sinkObject);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    bool alive() const { return !sinkObject_.isNull(); }
    void type(const QString& text);

    EditSink* sink_;
    QPointer<QObject> sinkObject_;
    bool releaseAfterDoubleClick_ = false;
};

// Shows the core's selection (in characters) in a line edit, the caret at its end.
void showSelectionIn(QLineEdit& edit, int selStart, int selLength);
// The selection Qt shows, in characters: {start, length}.
std::pair<int, int> selectionOf(const QLineEdit& edit);

}  // namespace platform::qt
