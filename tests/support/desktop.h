#pragma once

// The program's own screens in real Qt windows, built through the Qt host as at start-up: with a
// scripted Ui for the tests that look at the windows, or driven by a person's keys and clicks with
// message boxes shown for real and answered with Enter, as the person would.

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/mdi_form1.h"
#include "conditions/form3.h"
#include "platform/input.h"
#include "platform/qt/binding.h"
#include "platform/qt/form_window.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_ui.h"
#include "platform/scripted_ui.h"
#include "stability/form4.h"
#include "support/conditions_screen.h"

namespace qttest {

// The widget that shows the control, or nullptr.
inline QWidget* widgetOf(const platform::qt::QtHost& host, const platform::Control& c) {
    platform::qt::FormWindow* w = host.windowOf(c.form());
    auto* b = w ? dynamic_cast<platform::qt::WidgetBinding*>(w->bindingOf(c)) : nullptr;
    return b ? b->widget() : nullptr;
}

// The program's main window, built through the host as at start-up; message boxes are answered
// from the scripted Ui so that nothing waits for a person.
struct MainWindowFixture : ::testing::Test {
    platform::ScriptedUi ui;
    platform::qt::QtHost host;
    app::Application app{ui};
    platform::qt::MainFormWindow* main = nullptr;

    void SetUp() override {
        app.setHost(&host);
        app.mdi();
        main = host.mainWindow();
        ASSERT_NE(main, nullptr);
    }
};

// Answers every message box with Enter once it is up, and closes every other modal dialog by hiding
// its form (a sweep of keys must not wait for a person) unless the test works in the dialog itself.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(app::Application& app, platform::qt::QtHost& host) : app_(app), host_(host) {
        qApp->installEventFilter(this);
    }
    ~BoxAnswerer() override { qApp->removeEventFilter(this); }

    std::vector<std::string> texts;
    bool closeDialogs = true;

protected:
    bool eventFilter(QObject* object, QEvent* e) override {
        if (e->type() != QEvent::Show) return false;
        if (auto* box = qobject_cast<QMessageBox*>(object)) {
            texts.push_back(box->text().toStdString());
            QPointer<QMessageBox> guard(box);
            QTimer::singleShot(0, box, [guard] {
                if (guard && guard->isVisible()) QTest::keyClick(guard, Qt::Key_Return);
            });
        } else if (auto* dialog = qobject_cast<QDialog*>(object);
                   closeDialogs && dialog && dialog->isModal()) {
            QTimer::singleShot(0, dialog, [this, dialog] {
                for (platform::Form* f : app_.loadedForms()) {
                    platform::qt::FormWindow* w = host_.windowOf(*f);
                    if (w && w->window() == dialog) f->hide();
                }
            });
        }
        return false;
    }

private:
    app::Application& app_;
    platform::qt::QtHost& host_;
};

// The program with its main window up and active.
struct Desktop {
    platform::qt::QtHost host;
    platform::qt::QtUi ui{host};
    app::Application app{ui};
    BoxAnswerer boxes{app, host};

    Desktop() {
        app.setHost(&host);
        app.mdi();
        QApplication::setActiveWindow(mainWindow());
        QApplication::processEvents();
    }
    ~Desktop() { QApplication::processEvents(); }

    QWidget* mainWindow() const { return host.mainWindow()->window(); }
    QWidget* windowOf(const platform::Form& f) const {
        platform::qt::FormWindow* w = host.windowOf(f);
        return w ? w->window() : nullptr;
    }
    QWidget* widgetOf(const platform::Control& c) const { return qttest::widgetOf(host, c); }

    // File > New: the design-conditions screen of a new project.
    conditions::Form3& conditions() {
        platform::input::menu(app.mdi().Men_FNew);
        QApplication::processEvents();
        return app.form<conditions::Form3>();
    }
    // The conditions of a residential-land wall, then "寸法の入力 >": the dimensions screen.
    stability::Form4& dimensions() {
        conditions::Form3& f = conditions();
        conditionstest::fillResidentialNormal(f);
        platform::input::click(f.cmd3);
        QApplication::processEvents();
        return app.form<stability::Form4>();
    }
};

}  // namespace qttest
