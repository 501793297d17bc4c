/*
 * Declares the binding between a TextBox control and a LineEdit: it is both the widget binding the
 * control refreshes and the EditSink to which the edit reports the person's keys, edits, selection
 * and clicks.
 */
#pragma once

#include "platform/controls.h"
#include "platform/qt/binding.h"
#include "platform/qt/line_edit.h"

namespace platform::qt {

class TextBinding : public WidgetBinding, public EditSink {
public:
    TextBinding(TextBox& box, QWidget* parent);
    LineEdit* edit() const { return edit_; }

    void typed(int keyAscii) override;
    void deletePressed() override;
    void inserted(const QString& text) override;
    void selectionMoved() override;
    void edited() override;
    void clicked() override;
    void doubleClicked() override { WidgetBinding::doubleClicked(); }
    void focusArrived(Qt::FocusReason reason) override { WidgetBinding::focusArrived(reason); }

protected:
    void refresh(Property p) override;
    void applyColors() override;

private:
    void showText();
    void showSelection();

    TextBox& box_;
    LineEdit* edit_ = nullptr;
    // True only while selectionMoved copies the edit's selection into the box.
    bool copyingSelection_ = false;
};

}  // namespace platform::qt
