#include "platform/qt/child_window.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>
#include <utility>

#include "platform/qt/convert.h"

namespace platform::qt {
namespace {

class ChildFrame : public QMdiSubWindow {
public:
    explicit ChildFrame(FormWindow* owner) : owner_(owner) {}

    // Whether the window last took the focus for a press of the mouse; asks once.
    bool takeMouseFocus() { return std::exchange(mouseFocus_, false); }

protected:
    void focusInEvent(QFocusEvent* e) override {
        mouseFocus_ = e->reason() == Qt::MouseFocusReason;
        QMdiSubWindow::focusInEvent(e);
    }
    // The windows stay where their forms place them: a drag on the title bar or the border moves
    // nothing (the press still activates the window and the title-bar buttons still work).
    void mouseMoveEvent(QMouseEvent* e) override {
        if (e->buttons() != Qt::NoButton) {
            e->accept();
            return;
        }
        QMdiSubWindow::mouseMoveEvent(e);
    }
    // The form decides; its unloading closes the window.
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (owner_) owner_->requestClose();
    }

private:
    QPointer<FormWindow> owner_;
    bool mouseFocus_ = false;
};

}  // namespace

ChildFormWindow::ChildFormWindow(Form& form, QMdiArea& area) : FormWindow(form), area_(&area) {
    auto* sub = new ChildFrame(this);
    sub_ = sub;
    sub->setWindowFlags(frameFlags(Qt::SubWindow));
    // The forms have no icon of their own; Qt would put its logo on the system-menu button.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    sub->setWindowIcon(QIcon(blank));
    sub->setWidget(makeSurface(sub));
    sub->setWindowTitle(qs(form.caption()));
    area.addSubWindow(sub, sub->windowFlags());
    sub->hide();
    if (!form.menuBar().empty()) menus_ = std::make_unique<FormMenus>(form);
    placeWindow();
}

ChildFormWindow::~ChildFormWindow() {
    menus_.reset();
    QPointer<QMdiSubWindow> sub = sub_;
    emit leaving(this);
    release(sub);
}

QWidget* ChildFormWindow::window() const { return sub_; }

bool ChildFormWindow::takeMouseFocus() {
    auto* frame = static_cast<ChildFrame*>(sub_.data());
    return frame && frame->takeMouseFocus();
}

QMdiSubWindow* ChildFormWindow::subWindow() const { return sub_; }

void ChildFormWindow::showWindow() {
    if (!sub_) return;
    sub_->show();
    sub_->raise();
    if (area_) area_->setActiveSubWindow(sub_);
    emit menusStale();
}

void ChildFormWindow::hideWindow() {
    if (!sub_) return;
    sub_->hide();
    emit menusStale();
}

void ChildFormWindow::placeWindow() {
    if (!sub_) return;
    if (QWidget* s = surface()) s->setFixedSize(px(form().clientWidth()), px(form().clientHeight()));
    sub_->adjustSize();
    sub_->move(px(form().left()), px(form().top()));
}

void ChildFormWindow::menusChanged() {
    menus_.reset();
    if (!form().menuBar().empty()) menus_ = std::make_unique<FormMenus>(form());
    emit menusStale();
}

}  // namespace platform::qt
