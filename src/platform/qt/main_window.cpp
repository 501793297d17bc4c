#include "platform/qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <stdexcept>
#include <utility>

#include "platform/input.h"
#include "platform/qt/child_window.h"
#include "platform/qt/convert.h"
#include "platform/runtime.h"

namespace platform::qt {

// Qt also activates child windows on its own: when the main window comes to the front again (after a
// message box, say) it activates the window that had the focus, or the next one when that was
// hidden. Only a person's activation runs the form's: a press of the mouse in the window (Qt gives
// it the focus for the mouse) or the MDI keys Ctrl+Tab and Ctrl+F6, watched here.
class MdiKeys : public QObject {
public:
    explicit MdiKeys(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

    // Whether the person just asked for another child window by the keyboard; asks once.
    bool take() { return std::exchange(armed_, false); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) armed_ = false;
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Control || k->key() == Qt::Key_Shift) return false;
        armed_ = (k->modifiers() & Qt::ControlModifier) &&
                 (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_F6);
        return false;
    }

private:
    bool armed_ = false;
};

namespace {

class MainWidget : public QMainWindow {
public:
    explicit MainWidget(MainFormWindow* owner) : owner_(owner) {}

protected:
    void closeEvent(QCloseEvent* e) override {
        if (owner_)
            owner_->queryClose(e);
        else
            e->accept();
    }

private:
    QPointer<MainFormWindow> owner_;
};

}  // namespace

MainFormWindow::MainFormWindow(Form& form) : FormWindow(form) {
    widget_ = new MainWidget(this);
    area_ = new QMdiArea;
    mdiKeys_ = new MdiKeys(area_);
    // A screen larger than the window stays reachable.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    widget_->setCentralWidget(area_);
    widget_->setFont(qfont(form.font()));
    // The menus and the toolbar are the program's: no context menu to hide the toolbar.
    widget_->setContextMenuPolicy(Qt::PreventContextMenu);
    QObject::connect(area_, &QMdiArea::subWindowActivated, this,
                     [this](QMdiSubWindow* sub) { subWindowActivated(sub); });
    bindMainControls();
    widget_->setWindowTitle(qs(form.caption()));
    placeWindow();
}

MainFormWindow::~MainFormWindow() {
    menus_.reset();
    release(widget_);
}

void MainFormWindow::bindMainControls() {
    for (Control* c : form().allControls()) {
        switch (c->kind()) {
            case ControlKind::menuItem: break;
            case ControlKind::toolbar: {
                auto binding = std::make_unique<ToolbarBinding>(static_cast<Toolbar&>(*c), *widget_);
                toolbar_ = binding.get();
                binding->refreshAll();
                bindings_.push_back(std::move(binding));
                break;
            }
            default:
                throw std::logic_error("the main window holds menus and a toolbar only, not " + c->name());
        }
    }
    menus_ = std::make_unique<FormMenus>(form());
    refreshMenuBar();
}

QWidget* MainFormWindow::window() const { return widget_; }

QMainWindow* MainFormWindow::mainWidget() const { return widget_; }

QMdiArea* MainFormWindow::mdiArea() const { return area_; }

void MainFormWindow::addChild(ChildFormWindow& child) {
    children_.emplace_back(&child);
    connect(&child, &ChildFormWindow::menusStale, this, &MainFormWindow::refreshMenuBar);
    connect(&child, &ChildFormWindow::leaving, this, [this](ChildFormWindow* c) { removeChild(*c); });
}

void MainFormWindow::removeChild(ChildFormWindow& child) {
    std::erase_if(children_,
                  [&child](const QPointer<ChildFormWindow>& c) { return c.isNull() || c == &child; });
    refreshMenuBar();
}

ChildFormWindow* MainFormWindow::childOf(const QMdiSubWindow* sub) const {
    if (!sub) return nullptr;
    for (const auto& c : children_) {
        if (c && c->subWindow() == sub) return c;
    }
    return nullptr;
}

void MainFormWindow::refreshMenuBar() {
    if (!widget_) return;
    FormMenus* wanted = menus_.get();
    const QMdiSubWindow* current = area_->currentSubWindow();
    if (const ChildFormWindow* child = childOf(current); child && current->isVisible()) {
        if (FormMenus* own = child->menus(); own && !own->empty()) wanted = own;
    }
    if (menuBarBuilt_ && wanted == shownMenus_) return;
    QMenuBar* bar = widget_->menuBar();
    bar->clear();
    if (wanted) bar->addActions(wanted->barActions());
    shownMenus_ = wanted;
    menuBarBuilt_ = true;
}

void MainFormWindow::subWindowActivated(QMdiSubWindow* sub) {
    refreshMenuBar();
    ChildFormWindow* child = childOf(sub);
    if (!child) return;
    const bool byMouse = child->takeMouseFocus();
    if (!mdiKeys_->take() && !byMouse) return;
    Form& form = child->form();
    if (form.runtime().activeForm() != &form) input::activate(form);
}

void MainFormWindow::queryClose(QCloseEvent* e) {
    if (input::closeMainWindow(form()))
        e->accept();
    else
        e->ignore();
}

void MainFormWindow::showWindow() { widget_->show(); }

void MainFormWindow::hideWindow() { widget_->hide(); }

void MainFormWindow::placeWindow() {
    widget_->move(px(form().left()), px(form().top()));
    widget_->resize(px(form().clientWidth()), px(form().clientHeight()));
}

}  // namespace platform::qt
