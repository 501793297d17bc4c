#include "platform/qt/label_binding.h"

#include <QPalette>

#include "platform/qt/convert.h"

namespace platform::qt {

LabelBinding::LabelBinding(Label& label, QWidget* parent) : WidgetBinding(label), label_(label) {
    widget_ = new QLabel(parent);
    setWidget(widget_);
    widget_->setTextFormat(Qt::PlainText);
    widget_->setWordWrap(true);
}

void LabelBinding::refresh(Property p) {
    switch (p) {
        case Property::Text:
            widget_->setText(qs(label_.caption()));
            break;
        case Property::Alignment:
            widget_->setAlignment(horizontalAlignment(label_.alignment()) | Qt::AlignTop);
            break;
        case Property::BorderStyle:
            widget_->setFrameStyle(label_.borderStyle() == BorderStyle::FixedSingle
                                       ? QFrame::Box | QFrame::Plain
                                       : QFrame::NoFrame);
            break;
        default:
            break;
    }
}

void LabelBinding::applyColors() {
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Window, qcolor(label_.backColor()));
    pal.setColor(QPalette::WindowText, qcolor(label_.foreColor()));
    widget_->setPalette(pal);
    // A transparent label lets the container's background and lines show through.
    widget_->setAutoFillBackground(!label_.transparent());
}

}  // namespace platform::qt
