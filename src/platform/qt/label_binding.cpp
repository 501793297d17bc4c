#include "platform/qt/label_binding.h"

#include <QFontMetricsF>
#include <QPalette>
#include <cmath>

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
        case Property::text:
            widget_->setText(qs(label_.caption()));
            fitCaption();
            break;
        case Property::geometry:
        case Property::font: fitCaption(); break;
        case Property::alignment:
            widget_->setAlignment(horizontalAlignment(label_.alignment()) | Qt::AlignTop);
            break;
        case Property::borderStyle:
            widget_->setFrameStyle(label_.borderStyle() == BorderStyle::fixedSingle
                                       ? QFrame::Box | QFrame::Plain
                                       : QFrame::NoFrame);
            break;
        default: break;
    }
}

void LabelBinding::fitCaption() {
    // A one-line label whose caption is a little wider than the label would wrap it onto a line that
    // is cut off: the caption is set that much narrower instead.
    QFont font = qfont(label_.font());
    const QString text = widget_->text();
    const QFontMetricsF metrics(font);
    const double room = widget_->contentsRect().width();
    const double need = metrics.horizontalAdvance(text);
    const bool oneLine = widget_->contentsRect().height() < 2 * metrics.lineSpacing();
    if (oneLine && need > room && room > 0 && !text.contains(u'\n')) {
        const int stretch = static_cast<int>(std::floor(100 * room / need));
        if (stretch >= kNarrowest) font.setStretch(stretch);
    }
    if (widget_->font() != font) widget_->setFont(font);
}

void LabelBinding::applyColors() {
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Window, qcolor(label_.backColor()));
    setTextColor(pal, QPalette::WindowText, label_.foreColor());
    widget_->setPalette(pal);
    // A transparent label lets the container's background and lines show through.
    widget_->setAutoFillBackground(!label_.transparent());
}

}  // namespace platform::qt
