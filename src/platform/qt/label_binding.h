#pragma once

#include <QLabel>

#include "platform/controls.h"
#include "platform/qt/binding.h"

namespace platform::qt {

// A label: plain text, wrapped at its width from the top, as the screens lay their captions out.
class LabelBinding : public WidgetBinding {
public:
    LabelBinding(Label& label, QWidget* parent);

protected:
    void refresh(Property p) override;
    void applyColors() override;

private:
    // Captions set narrower than this (percent) would be hard to read; they stay as they are.
    static constexpr int kNarrowest = 85;
    void fitCaption();
    Label& label_;
    QLabel* widget_ = nullptr;
};

}  // namespace platform::qt
