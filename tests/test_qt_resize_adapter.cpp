/*
 * Checks the adapter through which clsResize, working in twips and measures asked for by name,
 * drives real Qt widgets. Most cases build a fresh RealScreen, act on it through the screen and
 * control interfaces, and read the result back from the widgets in pixels. Later cases put a
 * scaler on top with SetSourceForm and look at scaling, at a deleted widget and at a closed
 * window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <functional>
#include <optional>

#include "shell/layout/QtResizeAdapter.h"
#include "shell/layout/clsResize.h"

namespace {

using layout::PropertyError;
using layout::PropertyFailure;
using layout::twipsPerPixel;

// Turns an expected PropertyFailure into its kind, so that a case can compare it; nullopt means
// the call went through. Another exception type is not caught here and fails the test.
std::optional<PropertyError> FailureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const PropertyFailure& failure) {
        return failure.kind;
    }
    return std::nullopt;
}

// A frameless 400 x 300 pixel window that is its own client area, holding a
// panel with a button inside, and a menu item; the controls in that order.
struct RealScreen {
    RealScreen() {
        window->resize(400, 300);
        panel->setGeometry(40, 30, 200, 150);
        button->setGeometry(10, 20, 60, 40);
    }

    std::shared_ptr<layout::ResizableControl> control(int index) const {
        return screen->control(index);
    }

    // Declaration order matters: the window comes first as the parent of the rest, and the screen
    // last because it is built from the members above it. The constructor body sets the geometry
    // after that, when the screen already exists.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    QPointer<QWidget> panel = new QWidget(window.get());
    QPointer<QWidget> button = new QWidget(panel);
    QPointer<QAction> menuItem = new QAction("File", window.get());
    std::shared_ptr<layout::ResizableScreen> screen = layout::makeQtScreen(
        window.get(), window.get(), {{panel, {}}, {button, {}}, {{}, menuItem}});
};

TEST(QtResizeAdapter, TwipsPerPixelFollowsTheLogicalDpi) {
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    // At 96 DPI this is 1440 / 96 = 15 twips to the pixel.
    EXPECT_DOUBLE_EQ(twipsPerPixel() * dpi, 1440);
}

TEST(QtResizeAdapter, MeasuresAreTwipsRelativeToTheParentWidget) {
    RealScreen real;
    const double tpp = twipsPerPixel();
    const auto button = real.control(1);

    // The button sits in the panel, so Left is 10 pixels, not the 50 it has from the window's
    // edge.
    EXPECT_EQ(button->get("Left"), 10 * tpp);
    EXPECT_EQ(button->get("Top"), 20 * tpp);
    EXPECT_EQ(button->get("Width"), 60 * tpp);
    EXPECT_EQ(button->get("Height"), 40 * tpp);
    EXPECT_EQ(real.control(0)->get("Left"), 40 * tpp);
    EXPECT_EQ(real.screen->innerWidth(), 400 * tpp);
    EXPECT_EQ(real.screen->innerHeight(), 300 * tpp);
}

TEST(QtResizeAdapter, SetMeasuresRoundToWholePixelsAndKeepTheOthers) {
    struct Case {
        const char* measure;
        double pixels;
        QRect expected;
    };
    // Each value lies between two pixels: 25.4 goes down to 25, 25.6 up to 26, the half in 99.5 up
    // to 100, and 0.2 down to a height of 0, which is accepted.
    const std::vector<Case> cases = {
        {"Left", 25.4, {25, 20, 60, 40}},
        {"Top", 25.6, {10, 26, 60, 40}},
        {"Width", 99.5, {10, 20, 100, 40}},
        {"Height", 0.2, {10, 20, 60, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.measure);
        RealScreen real;
        real.control(1)->set(c.measure, c.pixels * twipsPerPixel());
        EXPECT_EQ(real.button->geometry(), c.expected);
    }
}

TEST(QtResizeAdapter, WidgetsHaveNoLineEndPoints) {
    RealScreen real;
    const auto button = real.control(1);
    EXPECT_FALSE(button->isLine());
    for (const char* measure : {"X1", "Y1", "X2", "Y2"}) {
        SCOPED_TRACE(measure);
        EXPECT_EQ(FailureOf([&] { button->get(measure); }), PropertyError::NoSuchProperty);
        EXPECT_EQ(FailureOf([&] { button->set(measure, 150); }), PropertyError::NoSuchProperty);
    }
    EXPECT_EQ(real.button->geometry(), QRect(10, 20, 60, 40));
}

TEST(QtResizeAdapter, TagIsTheTagPropertyOrEmpty) {
    RealScreen real;
    EXPECT_EQ(real.control(1)->tag(), "");
    real.button->setProperty("Tag", "@L");
    real.menuItem->setProperty("Tag", "3");
    EXPECT_EQ(real.control(1)->tag(), "@L");
    EXPECT_EQ(real.control(2)->tag(), "3");
}

TEST(QtResizeAdapter, MenuItemHasNoMeasuresAndIsLeftUnchanged) {
    RealScreen real;
    const auto menuItem = real.control(2);
    for (const char* measure : {"Left", "Top", "Width", "Height"}) {
        SCOPED_TRACE(measure);
        EXPECT_EQ(FailureOf([&] { menuItem->get(measure); }), PropertyError::NoSuchProperty);
        EXPECT_EQ(FailureOf([&] { menuItem->set(measure, 150); }), PropertyError::NoSuchProperty);
    }
    EXPECT_EQ(real.menuItem->text(), "File");
    // Setting an unknown name with QObject::setProperty would add a dynamic property; the empty
    // list shows that the refused set() left none behind.
    EXPECT_TRUE(real.menuItem->dynamicPropertyNames().isEmpty());
}

TEST(QtResizeAdapter, ScreenMovesAndSizesTheWindow) {
    RealScreen real;
    real.window->move(5, 7);
    const double tpp = twipsPerPixel();

    real.screen->setTop(75.4 * tpp);
    EXPECT_EQ(real.window->pos(), QPoint(5, 75));
    real.screen->setLeft(100.5 * tpp);
    EXPECT_EQ(real.window->pos(), QPoint(101, 75));
    real.screen->setOuterHeight(450 * tpp);
    EXPECT_EQ(real.window->size(), QSize(400, 450));
    real.screen->setOuterWidth(600 * tpp);
    EXPECT_EQ(real.window->size(), QSize(600, 450));

    const QRect display = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(real.screen->displayWidth(), display.width() * tpp);
    EXPECT_EQ(real.screen->displayHeight(), display.height() * tpp);
}

TEST(QtResizeAdapter, ScreenReportsMinimisedAndFreezesPainting) {
    RealScreen real;
    EXPECT_FALSE(real.screen->isMinimised());
    real.window->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(real.screen->isMinimised());

    real.screen->freezePainting();
    EXPECT_FALSE(real.window->updatesEnabled());
    real.screen->releasePainting();
    EXPECT_TRUE(real.window->updatesEnabled());
}

TEST(QtResizeAdapter, ScalerPassScalesChildWidgetsWithTheWindow) {
    RealScreen real;
    clsResize scaler;
    scaler.SetSourceForm(real.screen);
    // Takes the 400 x 300 window as the base, so it has to run before the resize.
    scaler.ReInitialise();

    real.window->resize(800, 600);
    scaler.ResizeControls();

    // Both ratios are 2 (800 / 400 and 600 / 300). The button doubles within its parent and is not
    // moved again by the panel's own shift.
    EXPECT_EQ(real.panel->geometry(), QRect(80, 60, 400, 300));
    EXPECT_EQ(real.button->geometry(), QRect(20, 40, 120, 80));
    EXPECT_EQ(real.menuItem->text(), "File");
    EXPECT_TRUE(real.window->updatesEnabled());
}

TEST(QtResizeAdapter, SizeFormToScreenCentresAndScalesARealWindow) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800))
        << "the offscreen platform's display";
    RealScreen real;
    clsResize scaler;
    scaler.SetSourceForm(real.screen);

    scaler.SizeFormToScreen(75);

    // 75 percent of 800 is 600, centred at (800 - 600) / 2 = 100. Widths then grow by 600 / 400 =
    // 1.5 and heights by 600 / 300 = 2, so the panel's 40, 30, 200, 150 become 60, 60, 300, 300.
    EXPECT_EQ(real.window->geometry(), QRect(100, 100, 600, 600));
    EXPECT_EQ(real.panel->geometry(), QRect(60, 60, 300, 300));
    EXPECT_EQ(real.button->geometry(), QRect(15, 40, 90, 80));
}

TEST(QtResizeAdapter, DeletedWidgetIsNoLongerAControl) {
    RealScreen real;
    clsResize scaler;
    scaler.SetSourceForm(real.screen);
    scaler.ReInitialise();
    const auto button = real.control(1);

    delete real.button;
    // The panel and the menu item remain. The handle taken before the delete can still be called,
    // but now answers like a control without measures.
    EXPECT_EQ(real.screen->controlCount(), 2);
    EXPECT_EQ(FailureOf([&] { button->set("Left", 150); }), PropertyError::NoSuchProperty);
    EXPECT_EQ(button->tag(), "");
    real.window->resize(800, 600);
    scaler.ResizeControls();

    EXPECT_EQ(real.panel->geometry(), QRect(80, 60, 400, 300));
}

TEST(QtResizeAdapter, ClosedScreenReportsNoControlsAndIgnoresChanges) {
    RealScreen real;
    clsResize scaler;
    scaler.SetSourceForm(real.screen);
    scaler.ReInitialise();

    // Takes the child widgets and the menu item along, while the shared screen object and the
    // scaler live on.
    real.window.reset();

    EXPECT_EQ(real.screen->controlCount(), 0);
    EXPECT_FALSE(real.screen->isMinimised());
    EXPECT_EQ(real.screen->innerWidth(), 0);
    scaler.ResizeControls();
    scaler.SizeFormToScreen(75);
    real.screen->freezePainting();
    real.screen->releasePainting();
}

}  // namespace

TEST(QtResizeAdapter, InnerSizeIsTheWindowBelowTheClientsOffset) {
    // A hidden window lays its client out only when shown: the inner size must
    // come from the window itself.
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(400, 320);
    auto* client = new QWidget(&window);
    client->setGeometry(0, 20, 400, 300);
    const auto screen = layout::makeQtScreen(&window, client, {});
    const double tpp = twipsPerPixel();

    // The inner height must be 620 - 20 = 600, though the hidden client still measures 400 x 300
    // at this point.
    window.resize(800, 620);

    EXPECT_EQ(screen->innerWidth(), 800 * tpp);
    EXPECT_EQ(screen->innerHeight(), 600 * tpp);
}
