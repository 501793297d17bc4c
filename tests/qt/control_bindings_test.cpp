/*
 * Checks that each Qt widget bound to a core control shows the core's state and turns what a
 * person does into the core's events. The fixture attaches a QtHost to a test runtime driven by a
 * ScriptedUi, then shows the DialogProbe form and clears its event log, so every log check starts
 * from nothing. Widgets are reached through the host's window for the form, its binding for the
 * control and that binding's widget. Most tests act on the widget and check the core's value and
 * log, then change the core from code and check that the widget follows.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "platform/color.h"
#include "platform/input.h"
#include "platform/qt/button_bindings.h"
#include "platform/qt/combo_binding.h"
#include "platform/qt/convert.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "platform/scripted_ui.h"
#include "qt_test_forms.h"

using namespace platform;
using qttest::DialogProbe;

namespace {

// A dialog with a scroll bar, as the page windows have.
class Scroller : public Form {
public:
    explicit Scroller(qttest::TestRuntime& rt) : Form(rt, "Scroller", 3000, 3000) {
        setMdiChild(false);
        // Records each value the core reports, so a test can see how many Change events a widget
        // move produced and with which values.
        VScroll1.onChange = [this] { changes.push_back(VScroll1.value()); };
    }
    ScrollBar VScroll1{*this, "VScroll1", {2700, 0, 255, 3000}, ScrollBar::Orientation::vertical};
    std::vector<int> changes;
};

struct ControlBindingsTest : ::testing::Test {
    // Members are built in declaration order, so ui must come before rt, which is constructed with
    // it; f stays null until SetUp.
    ScriptedUi ui;
    qt::QtHost host;
    qttest::TestRuntime rt{ui};
    DialogProbe* f = nullptr;

    void SetUp() override {
        rt.setHost(&host);
        f = &rt.form<DialogProbe>();
        f->show();
        // Cleared after show so that whatever showing logged stays out of the sequences the tests
        // compare.
        f->log.clear();
    }

    template <class W>
    W* widgetOf(Control& c) {
        // static_cast does not check the type, so W must be the widget type the binding really
        // made for that control.
        return static_cast<W*>(static_cast<qt::WidgetBinding*>(host.windowOf(*f)->bindingOf(c))->widget());
    }
};

TEST_F(ControlBindingsTest, OptionsShowTheCoresGroupAndClickOnlyWhenSwitchedOn) {
    auto* a = widgetOf<QRadioButton>(f->optA);
    auto* b = widgetOf<QRadioButton>(f->optB);
    EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(b->isChecked()) << "a group with no option on shows none on";
    b->click();
    EXPECT_TRUE(f->optB.value());
    EXPECT_TRUE(b->isChecked());
    a->click();
    EXPECT_TRUE(a->isChecked());
    EXPECT_FALSE(b->isChecked());
    a->click();  // the option that is on stays on, and clicks nothing more
    EXPECT_TRUE(a->isChecked());
    // Moving to optA logs optB.LostFocus before optA.GotFocus; the third click adds no entry.
    EXPECT_EQ(f->log, (std::vector<std::string>{"optB.GotFocus", "optB.Click", "optB.LostFocus",
                                                "optA.GotFocus", "optA.Click"}));
    f->optB.setValue(true);  // from code
    EXPECT_TRUE(b->isChecked());
    EXPECT_FALSE(a->isChecked());
}

TEST_F(ControlBindingsTest, ACheckBoxTogglesThroughTheCoreAndShowsGrayed) {
    auto* box = widgetOf<QCheckBox>(f->chk1);
    box->click();
    EXPECT_EQ(f->chk1.value(), 1);
    EXPECT_EQ(box->checkState(), Qt::Checked);
    box->click();
    EXPECT_EQ(f->chk1.value(), 0);
    EXPECT_EQ(box->checkState(), Qt::Unchecked);
    f->chk1.setValue(2);
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    // Three, not two: the two clicks plus setValue(2) from code each raise Click.
    EXPECT_EQ(std::count(f->log.begin(), f->log.end(), "chk1.Click"), 3);
}

TEST_F(ControlBindingsTest, ADisabledControlIsDisabledOnScreenAndIgnoresClicks) {
    auto* button = widgetOf<QAbstractButton>(f->cmd1);
    f->cmd1.setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    button->click();
    EXPECT_TRUE(f->log.empty());
    f->cmd1.setEnabled(true);
    button->click();
    EXPECT_EQ(f->log, (std::vector<std::string>{"cmd1.GotFocus", "cmd1.Click"}));
    f->cmd1.setVisible(false);
    EXPECT_TRUE(button->isHidden());
}

TEST_F(ControlBindingsTest, APickInTheListIsChooseAndTheListFollowsTheCore) {
    auto* list = widgetOf<QComboBox>(f->cbo2);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentIndex(), -1);
    // Emitting activated stands for a person picking item 1; the earlier index of -1 shows that
    // nothing was chosen before.
    emit list->activated(1);
    EXPECT_EQ(f->cbo2.listIndex(), 1);
    EXPECT_EQ(f->log, (std::vector<std::string>{"cbo2.GotFocus", "cbo2.Click"}));
    f->cbo2.clear();
    EXPECT_EQ(list->count(), 0);
    f->cbo2.addItem("D19");
    f->cbo2.setListIndex(0);
    EXPECT_EQ(list->currentText(), "D19");
}

TEST_F(ControlBindingsTest, TypingInAnEditableComboIsKeyPressThenChange) {
    auto* combo = widgetOf<QComboBox>(f->cbo1);
    ASSERT_TRUE(combo->isEditable());
    for (const char* ch : {"砂", "質"}) {
        QKeyEvent k(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(ch));
        QApplication::sendEvent(combo, &k);
    }
    // Each typed character gives a KeyPress and then a Change carrying the text so far; Enter
    // gives a KeyPress with no Change.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(combo, &enter);
    EXPECT_EQ(f->cbo1.text(), "砂質");
    EXPECT_EQ(combo->currentText(), "砂質");
    EXPECT_EQ(combo->count(), 0) << "Enter adds nothing to the list";
    EXPECT_EQ(f->log,
              (std::vector<std::string>{"cbo1.KeyPress 30722", "cbo1.Change 砂", "cbo1.KeyPress 36074",
                                        "cbo1.Change 砂質", "cbo1.KeyPress 13"}));
}

TEST_F(ControlBindingsTest, ControlsSitAtTheirTwipsPlaceInsideTheirFrame) {
    QWidget* frame = widgetOf<QWidget>(f->Frame1);
    QWidget* opt = widgetOf<QWidget>(f->optA);
    // The sizes are twips divided by 15, since 96 dpi gives 1440 / 96 = 15 twips per pixel:
    // setLeft(300) gives x 20.
    EXPECT_EQ(frame->geometry(), QRect(133, 8, 160, 100));
    EXPECT_EQ(opt->parentWidget(), frame);
    EXPECT_EQ(opt->geometry(), QRect(8, 20, 100, 17));
    f->optA.setLeft(300);
    EXPECT_EQ(opt->x(), 20);
}

TEST_F(ControlBindingsTest, ALabelShowsItsCaptionAsPlainTextInItsColors) {
    auto* label = widgetOf<QLabel>(f->Label1);
    // Shown literally because the format is plain text: the ampersand makes no mnemonic and the
    // tag makes no bold.
    EXPECT_EQ(label->text(), "A&B <b>");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    f->Label1.setCaption("∴NG");
    f->Label1.setForeColor(kLightMagenta);
    EXPECT_EQ(label->text(), "∴NG");
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 255));
    // With auto-fill the label paints its own back colour; transparent turns this off so the
    // container shows through.
    EXPECT_TRUE(label->autoFillBackground());
    f->Label1.setTransparent(true);
    EXPECT_FALSE(label->autoFillBackground());
}

// A disabled control greys its text whatever colour it has; enabled again, it shows its colour.
TEST_F(ControlBindingsTest, ADisabledControlShowsItsTextGrey) {
    const QColor grey(128, 128, 128);
    f->Label1.setForeColor(kLightMagenta);
    struct Case {
        Control& control;
        QWidget* widget;
        QPalette::ColorRole role;
    };
    const Case cases[] = {{f->Label1, widgetOf<QLabel>(f->Label1), QPalette::WindowText},
                          {f->chk1, widgetOf<QCheckBox>(f->chk1), QPalette::WindowText},
                          {f->Text1, widgetOf<QLineEdit>(f->Text1), QPalette::Text},
                          {f->cbo2, widgetOf<QComboBox>(f->cbo2), QPalette::Text}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control.name());
        c.control.setEnabled(false);
        EXPECT_EQ(c.widget->palette().color(QPalette::Disabled, c.role), grey);
        c.control.setEnabled(true);
        // Re-enabled, the active colour is the control's own fore colour again, converted through
        // qcolor.
        EXPECT_EQ(c.widget->palette().color(QPalette::Active, c.role), qt::qcolor(c.control.foreColor()));
    }
}

TEST_F(ControlBindingsTest, AScrollBarShowsTheCoresRangeAndReportsThePersonsValue) {
    Scroller& form = rt.form<Scroller>();
    form.show();
    form.VScroll1.setRange(0, 9);
    form.VScroll1.setSteps(0, 4);
    // Reached by hand because widgetOf looks only in the fixture's form's window.
    auto* bar = static_cast<QScrollBar*>(
        static_cast<qt::WidgetBinding*>(host.windowOf(form)->bindingOf(form.VScroll1))->widget());
    EXPECT_EQ(bar->maximum(), 9);
    EXPECT_EQ(bar->pageStep(), 4);
    EXPECT_EQ(bar->orientation(), Qt::Vertical);
    bar->setValue(7);  // as a released thumb or a click in the track sets it
    EXPECT_EQ(form.VScroll1.value(), 7);
    // Only the widget's change is recorded: setRange and setSteps before it added no entry.
    EXPECT_EQ(form.changes, std::vector<int>{7});
    form.VScroll1.setValue(2);
    EXPECT_EQ(bar->value(), 2);
}

}  // namespace
