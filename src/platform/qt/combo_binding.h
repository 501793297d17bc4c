#pragma once

#include <QComboBox>

#include "platform/controls.h"
#include "platform/qt/binding.h"
#include "platform/qt/line_edit.h"

namespace platform::qt {

// A combo: the person's pick goes through input::choose; the edit part of an editable combo types
// through input::key like a text box.
class ComboBinding : public WidgetBinding, public EditSink {
public:
    ComboBinding(ComboBox& combo, QWidget* parent);

    void typed(int keyAscii) override;
    void deletePressed() override;
    void inserted(const QString& text) override;
    void selectionMoved() override;
    void edited() override;
    // A click into the edit part is no pick: a combo's Click belongs to its list.
    void clicked() override {}
    void doubleClicked() override {}
    void focusArrived(Qt::FocusReason reason) override { WidgetBinding::focusArrived(reason); }

    void picked(int index);

protected:
    void refresh(Property p) override;
    void applyColors() override;

private:
    void showList();
    void showValue();
    void showSelection();
    // The person can edit the text now.
    bool editable() const;

    ComboBox& combo_;
    QComboBox* widget_ = nullptr;
    LineEdit* edit_ = nullptr;  // the edit part of an editable combo
    bool copyingSelection_ = false;
};

}  // namespace platform::qt
