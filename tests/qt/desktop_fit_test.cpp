// The program's windows on a desktop: captions that fit, colours of the container, screens that stay
// reachable and in place, dialogs and boxes over the main window, clicks after a message box, and a
// start that prints no warning and reads the font configuration as fontconfig does.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <algorithm>
#include <cstdlib>

#include "app/form10.h"
#include "app/form13.h"
#include "app/form9.h"
#include "conditions/form25.h"
#include "platform/qt/child_window.h"
#include "platform/qt/convert.h"
#include "platform/qt/desktop.h"
#include "section/form7.h"
#include "stability/form14.h"
#include "stability/form19.h"
#include "stability/form21.h"
#include "stability/form23.h"
#include "stability/form26.h"
#include "support/desktop.h"

using namespace platform;
using qttest::Desktop;

namespace {

// Every form of the program, each in its window (the dialogs are made, not shown).
std::vector<Form*> everyForm(Desktop& d) {
    d.dimensions();
    auto& a = d.app;
    return {&a.form<conditions::Form3>(), &a.form<stability::Form4>(),  &a.form<conditions::Form25>(),
            &a.form<section::Form7>(),    &a.form<stability::Form14>(), &a.form<stability::Form19>(),
            &a.form<stability::Form21>(), &a.form<stability::Form26>(), &a.form<app::Form9>(),
            &a.form<app::Form10>(),       &a.form<app::Form13>(),       &a.form<stability::Form23>()};
}

// What does not fit of a caption as its widget draws it, in the widget's own font; "" when it fits.
// The caption is drawn as the widget draws it, into its room, but on a larger canvas: ink that lands
// outside the room is what the widget cuts off (a wrapped line below, the end of a long one).
std::string captionProblem(QWidget* w) {
    w->ensurePolished();
    QRect room;
    QString text;
    int flags = Qt::AlignLeft | Qt::AlignVCenter;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        text = label->text();
        room = label->contentsRect();
        flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        text = qt::withoutMnemonic(button->text());
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const auto element = qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                 : QStyle::SE_CheckBoxContents;
        room = button->style()->subElementRect(element, &option, button);
        flags |= Qt::TextWordWrap;  // a caption wider than its room goes on over the lines it has
    }
    if (text.isEmpty()) return {};
    constexpr int margin = 40;
    QImage canvas(room.width() + 2 * margin, room.height() + 2 * margin, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    const QRect inside(margin, margin, room.width(), room.height());
    {
        QPainter painter(&canvas);
        painter.setFont(w->font());
        painter.setPen(Qt::black);
        painter.drawText(inside, flags | Qt::TextDontClip, text);  // what the widget would cut shows
    }
    int cut = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (!inside.contains(x, y) && qGray(canvas.pixel(x, y)) < 160) ++cut;
        }
    }
    if (cut == 0) return {};
    return "\"" + text.toStdString() + "\" at " + std::to_string(w->font().pixelSize()) + " px in " +
           std::to_string(room.width()) + "x" + std::to_string(room.height()) + ": " + std::to_string(cut) +
           " pixels of ink cut off";
}

TEST(DesktopFit, EveryCaptionFitsItsControlInTheFontItIsDrawnIn) {
    Desktop d;
    for (Form* form : everyForm(d)) {
        for (Control* c : form->allControls()) {
            const bool captioned = c->kind() == ControlKind::label ||
                                   c->kind() == ControlKind::optionButton ||
                                   c->kind() == ControlKind::checkBox;
            if (!captioned) continue;
            QWidget* w = d.widgetOf(*c);
            ASSERT_NE(w, nullptr) << c->name();
            const std::string problem = captionProblem(w);
            EXPECT_EQ(problem, "") << form->name() << "." << c->name();
        }
    }
}

// The fonts are set in pixels as at 96 dpi, the resolution of the twips layouts, whatever the screen
// reports (Qt scales both for a high-dpi screen).
TEST(DesktopFit, ScreenFontsHaveTheirPixelSizeAt96Dpi) {
    struct Case {
        double points;
        int pixels;
    };
    for (const Case& c : {Case{9, 12}, Case{8.25, 11}, Case{9.75, 13}, Case{11.25, 15}, Case{14, 19}}) {
        Font f;
        f.size = c.points;
        EXPECT_EQ(qt::qfont(f).pixelSize(), c.pixels) << c.points;
    }
}

// A half-width letter at the screen size is drawn in solid pixels on whole-pixel stems, not as a
// grey blob: " m" as the unit labels of the dimensions screen show it.
TEST(DesktopFit, SmallHalfWidthLettersAreDrawnCrisply) {
    QLabel label;
    label.setFont(qt::qfont(Font{}));
    label.setText(" m");
    label.setGeometry(0, 0, 20, 13);
    QImage image = label.grab().toImage();
    int solid = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) solid += qGray(image.pixel(x, y)) < 80;
    }
    EXPECT_GE(solid, 10);
}

// A control without a colour of its own shows its form's, all over: a caption sits on no patch.
TEST(DesktopFit, ControlsWithoutAColorOfTheirOwnShowTheirContainersColor) {
    Desktop d;
    for (Form* form : everyForm(d)) {
        for (Control* c : form->allControls()) {
            const bool kind = c->kind() == ControlKind::label || c->kind() == ControlKind::optionButton ||
                              c->kind() == ControlKind::checkBox;
            if (!kind || c->backColor() != form->backColor()) continue;
            if (c->kind() == ControlKind::label && static_cast<Label*>(c)->transparent()) continue;
            const QImage image = d.widgetOf(*c)->grab().toImage();
            ASSERT_FALSE(image.isNull()) << c->name();
            // The top-right corner: no caption or indicator reaches it.
            EXPECT_EQ(QColor(image.pixel(image.width() - 1, 0)), qt::qcolor(form->backColor()))
                << form->name() << "." << c->name();
        }
    }
}

TEST(DesktopFit, TheMdiAreaScrollsToAScreenLargerThanTheWindow) {
    Desktop d;
    d.conditions();
    QWidget* main = d.mainWindow();
    main->resize(400, 300);
    QApplication::processEvents();
    QMdiArea* area = d.host.mainWindow()->mdiArea();
    EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
}

void send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST(DesktopFit, AnInputScreenCannotBeDraggedByItsTitleBar) {
    Desktop d;
    conditions::Form3& f = d.conditions();
    auto* child = static_cast<qt::ChildFormWindow*>(d.host.windowOf(f));
    QMdiSubWindow* sub = child->subWindow();
    const QPoint placed = sub->pos();
    const QPoint title(sub->width() / 2, child->surface()->y() / 2);
    send(sub, QEvent::MouseButtonPress, title, Qt::LeftButton);
    for (int step = 1; step <= 5; ++step)
        send(sub, QEvent::MouseMove, title + QPoint(-40 * step, -30 * step), Qt::LeftButton);
    send(sub, QEvent::MouseButtonRelease, title + QPoint(-200, -150), Qt::NoButton);
    QApplication::processEvents();
    EXPECT_EQ(sub->pos(), placed);
}

// The main window away from the middle of the screen, so that a box centred on the screen shows.
void offCentre(Desktop& d) {
    d.mainWindow()->setGeometry(10, 10, 500, 380);
    QApplication::processEvents();
}

TEST(DesktopFit, DialogsOpenOverTheMiddleOfTheMainWindow) {
    Desktop d;
    offCentre(d);
    const QPoint middle = d.mainWindow()->frameGeometry().center();
    QPoint seen;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) seen = modal->frameGeometry().center();
        d.app.unload<app::Form13>();
    });
    input::menu(d.app.mdi().Men_FVer);  // the About box
    EXPECT_LE((seen - middle).manhattanLength(), 2);
}

TEST(DesktopFit, MessageBoxesOpenOverTheMiddleOfTheMainWindowEvenWithNoWindowActive) {
    Desktop d;
    offCentre(d);
    const QPoint middle = d.mainWindow()->frameGeometry().center();
    // No window manager: nobody made the main window active.
    QApplication::setActiveWindow(nullptr);
    QPoint seen;
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            seen = box->frameGeometry().center();
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });
    d.ui.messageBox("終了してもよろしいですか？", msg::kYesNo, std::nullopt);
    EXPECT_LE((seen - middle).manhattanLength(), 2);
}

// The trial: an error message on "寸法の入力 >" answered with Enter, then the next click on the
// button, many times over. The window comes to the front only while the button is held down (the
// desktop activates it for the press), and the click still lands.
TEST(DesktopFit, TheFirstClickAfterAMessageBoxLands) {
    Desktop d;
    conditions::Form3& f = d.conditions();
    QWidget* button = d.widgetOf(f.cmd3);
    input::focus(f.Text2);
    QApplication::processEvents();
    d.boxes.texts.clear();
    for (int i = 0; i < 20; ++i) {
        QApplication::setActiveWindow(nullptr);  // the box took the window's place and is gone now
        QApplication::processEvents();
        QTest::mousePress(button, Qt::LeftButton);
        QApplication::setActiveWindow(d.mainWindow());
        QApplication::processEvents();
        QTest::mouseRelease(button, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(d.boxes.texts.size(), std::size_t(i + 1)) << "click " << i + 1 << " was lost";
    }
}

TEST(DesktopFit, AStartWithoutARuntimeFolderGetsAPrivateOneAndNoWarning) {
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    qt::prepareSession();
    const QByteArray dir = qgetenv("XDG_RUNTIME_DIR");
    ASSERT_FALSE(dir.isEmpty());
    struct stat st {};
    ASSERT_EQ(stat(dir.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, getuid());
    static std::vector<std::string> warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& m) { warnings.push_back(m.toStdString()); });
    const QString location = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    qInstallMessageHandler(previous);
    EXPECT_EQ(location.toUtf8(), dir);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    if (!saved.isEmpty()) qputenv("XDG_RUNTIME_DIR", saved);
}

// What a font configuration decides, as text: its files and folders, its fonts, and for the faces
// the program asks for (and the generic families that stand in for a missing glyph) at screen and
// page sizes, every font it offers in order with the rendering settings it gives each.
std::vector<std::string> decisions(FcConfig* config) {
    std::vector<std::string> out;
    auto text = [&out](const char* what, FcChar8* s) {
        out.push_back(std::string(what) + " " + reinterpret_cast<const char*>(s));
    };
    auto strings = [&text](const char* what, FcStrList* list) {
        while (FcChar8* s = FcStrListNext(list)) text(what, s);
        FcStrListDone(list);
    };
    auto pattern = [&text](const char* what, FcPattern* p) {
        FcChar8* s = FcNameUnparse(p);
        text(what, s);
        std::free(s);
    };
    strings("file", FcConfigGetConfigFiles(config));
    strings("font folder", FcConfigGetFontDirs(config));
    strings("cache folder", FcConfigGetCacheDirs(config));
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    for (int i = 0; fonts && i < fonts->nfont; ++i) pattern("font", fonts->fonts[i]);
    for (const char* family : {"IPAGothic", "IPAPGothic", "IPAMincho", "sans-serif", "serif", "monospace"}) {
        for (const char* lang : {"ja", "en"}) {
            for (double pixels : {12.0, 19.0, 64.0}) {
                FcPattern* p = FcPatternCreate();
                FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
                FcPatternAddString(p, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
                FcPatternAddDouble(p, FC_PIXEL_SIZE, pixels);
                FcConfigSubstitute(config, p, FcMatchPattern);
                FcDefaultSubstitute(p);
                pattern("asked", p);
                FcResult result;
                FcFontSet* offered = FcFontSort(config, p, FcTrue, nullptr, &result);
                for (int i = 0; offered && i < offered->nfont; ++i) {
                    FcPattern* rendered = FcFontRenderPrepare(config, p, offered->fonts[i]);
                    pattern("offered", rendered);
                    FcPatternDestroy(rendered);
                }
                if (offered) FcFontSetDestroy(offered);
                FcPatternDestroy(p);
            }
        }
    }
    return out;
}

TEST(DesktopFit, TheFontConfigurationDecidesAsFontconfigsOwnStart) {
    FcConfig* current = FcConfigReference(nullptr);
    FcConfig* own = FcInitLoadConfigAndFonts();
    ASSERT_NE(current, nullptr);
    ASSERT_NE(own, nullptr);
    const std::vector<std::string> expected = decisions(own);
    const std::vector<std::string> got = decisions(current);
    EXPECT_GT(
        std::count_if(got.begin(), got.end(), [](const std::string& s) { return s.starts_with("file "); }),
        0);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], expected[i]) << "line " << i;
    // Read without the pass over the optional files: it describes only the files it loaded.
    FcConfigFileInfoIter it;
    FcConfigFileInfoIterInit(current, &it);
    do {
        FcChar8* name = nullptr;
        FcChar8* description = nullptr;
        FcBool enabled = FcFalse;
        if (!FcConfigFileInfoIterGet(current, &it, &name, &description, &enabled)) break;
        EXPECT_TRUE(enabled) << name;
        FcStrFree(name);
        FcStrFree(description);
    } while (FcConfigFileInfoIterNext(current, &it));
    FcConfigDestroy(own);
    FcConfigDestroy(current);
}

}  // namespace
