/*
 * Checks how a clsResize scales the controls of a screen, using fakes that write every call they
 * receive into one shared CallLog. A test adds controls, lets the scaler record their places and
 * the screen's inner size, changes that inner size and runs ResizeControls. It then compares the
 * log, or the measures the controls now hold, with figures worked out by hand. Recording has to
 * come before the change of size, because a pass always scales from the record and a first pass
 * without one only records.
 */
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "shell/layout/clsResize.h"
#include "support/FakeResizable.h"

namespace {

using fakes::CallLog;
using fakes::FakeControl;
using fakes::FakeScreen;
using layout::PropertyError;
using Calls = std::vector<std::string>;

// A scaler bound to a fake screen whose inner size is 9000 x 6000 twips.
struct Bench {
    Bench() {
        screen->inside = {9000, 6000};
        scaler.SetSourceForm(screen);
    }

    // Records the layout and starts the log afresh.
    void record() {
        // Clearing the log after the recording drops the reads it made, so tests that compare the
        // whole log see the calls of the pass alone.
        scaler.ReInitialise();
        log->clear();
    }

    // Every change made: sizes and places set, painting frozen and released.
    Calls changes() const {
        // The filter works on the text of each call. ".set" matches both "label.set Left 1800" and
        // "screen.setTop 1200", and "Painting" matches the freeze and the release, while reads
        // such as "screen.innerWidth" fall out. The order of the calls is kept.
        Calls found;
        for (const std::string& call : *log) {
            if (call.find(".set") != std::string::npos ||
                call.find("Painting") != std::string::npos)
                found.push_back(call);
        }
        return found;
    }

    // The order of these members matters: the screen is built with the log, so the log must be
    // declared first. Destruction runs the other way, so the scaler goes before the bench lets go
    // of the screen and the log.
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    std::shared_ptr<FakeScreen> screen = std::make_shared<FakeScreen>(log);
    clsResize scaler;
};

// After recording, the screen grows to 18000 x 9000: widths x2, heights x1.5.
void GrowScreen(Bench& bench) { bench.screen->inside = {18000, 9000}; }

// What a label recorded at 900, 600, 1800, 1200 is given once the screen has grown: 900 x 2, 600 x
// 1.5, 1800 x 2 and 1200 x 1.5, in the order in which a pass sets them.
const Calls kLabelScaled = {"label.set Left 1800", "label.set Top 900", "label.set Width 3600",
                            "label.set Height 1800"};

// Compares the whole log, reads included, so the order of the questions counts too. The control
// count and the minimised state are asked before painting is frozen, and the inner size is read
// once, ahead of the first control.
TEST(ClsResize, PassReadsRatiosOnceAndSetsEachMeasureByName) {
    Bench bench;
    bench.screen->addControl("label", 900, 600, 1800, 1200);
    bench.record();
    GrowScreen(bench);

    bench.scaler.ResizeControls();

    const Calls expected = {"screen.controlCount",
                            "screen.isMinimised",
                            "screen.freezePainting",
                            "screen.innerHeight",
                            "screen.innerWidth",
                            "label.isLine",
                            "label.tag",
                            "label.set Left 1800",
                            "label.set Top 900",
                            "label.set Width 3600",
                            "label.set Height 1800",
                            "screen.releasePainting"};
    EXPECT_EQ(*bench.log, expected);
}

// A tag selects measures only when "@" is its first character; "x@" therefore scales all four,
// like an untagged control. After the "@", the letters l, t, w and h count in either case and
// other characters are passed over: "@what" picks Top, Width and Height. The order of setting
// stays Left, Top, Width, Height whatever the order of the letters, so "@HW" sets Width first.
TEST(ClsResize, TagSelectsTheMeasuresToScale) {
    struct Case {
        const char* tag;
        Calls sets;
    };
    const std::vector<Case> cases = {
        {"", kLabelScaled},
        {"card", kLabelScaled},
        {"7", kLabelScaled},
        {"x@", kLabelScaled},
        {"@L,T,W,H", kLabelScaled},
        {"@", {}},
        {"@l", {"label.set Left 1800"}},
        {"@lt", {"label.set Left 1800", "label.set Top 900"}},
        {"@HW", {"label.set Width 3600", "label.set Height 1800"}},
        {"@h,w", {"label.set Width 3600", "label.set Height 1800"}},
        {"@what", {"label.set Top 900", "label.set Width 3600", "label.set Height 1800"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        Bench bench;
        // The tag is set before the recording, as it would be on a finished screen.
        bench.screen->addControl("label", 900, 600, 1800, 1200)->Tag = c.tag;
        bench.record();
        GrowScreen(bench);

        bench.scaler.ResizeControls();

        // Painting is frozen and released even for "@", which leaves no measure to set.
        Calls expected = {"screen.freezePainting"};
        expected.insert(expected.end(), c.sets.begin(), c.sets.end());
        expected.push_back("screen.releasePainting");
        EXPECT_EQ(bench.changes(), expected);
    }
}

// Four kinds of failure cost only the step that failed, while Other ends the work on that control.
// The second control must be scaled in full in every case, and painting must be released.
TEST(ClsResize, FailuresSkipOneStepOrTheRestOfTheControl) {
    struct Case {
        PropertyError kind;
        const char* failing;  // "Tag" fails when read, a measure when set
        Calls firstSets;
    };
    const Calls firstAll = {"first.set Left 1800", "first.set Top 900", "first.set Width 3600",
                            "first.set Height 1800"};
    // The lists hold attempts, because the fake logs a set even when it fails: "first.set Top 900"
    // appears although Top keeps its 600. With Other on Top, Width and Height are not tried. A tag
    // that can't be read for one of the milder kinds counts as no selection, so all four measures
    // are scaled.
    const std::vector<Case> cases = {
        {PropertyError::ReadOnly, "Top", firstAll},
        {PropertyError::NotPermitted, "Top", firstAll},
        {PropertyError::NotAtRunTime, "Top", firstAll},
        {PropertyError::NoSuchProperty, "Top", firstAll},
        {PropertyError::Other, "Top", {"first.set Left 1800", "first.set Top 900"}},
        {PropertyError::ReadOnly, "Tag", firstAll},
        {PropertyError::NoSuchProperty, "Tag", firstAll},
        {PropertyError::Other, "Tag", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.failing) + " kind " + std::to_string(static_cast<int>(c.kind)));
        Bench bench;
        const auto first = bench.screen->addControl("first", 900, 600, 1800, 1200);
        const auto second = bench.screen->addControl("second", 900, 600, 1800, 1200);
        // The failures are planted after the recording, so they can strike only during the pass
        // and the recorded figures stay sound.
        bench.record();
        const bool tagFails = std::string_view(c.failing) == "Tag";
        if (tagFails) {
            first->readFailures["Tag"] = c.kind;
        } else {
            first->writeFailures[c.failing] = c.kind;
        }
        GrowScreen(bench);

        bench.scaler.ResizeControls();

        Calls expected = {"screen.freezePainting"};
        expected.insert(expected.end(), c.firstSets.begin(), c.firstSets.end());
        for (const char* measure : {"Left 1800", "Top 900", "Width 3600", "Height 1800"}) {
            expected.push_back(std::string("second.set ") + measure);
        }
        expected.push_back("screen.releasePainting");
        EXPECT_EQ(bench.changes(), expected);
        // Only the measure cases are checked here, since after a mild failure of the tag Top
        // really is set to 900.
        if (!tagFails) {
            EXPECT_EQ(first->measures["Top"], 600) << "a failed set changes nothing";
        }
    }
}

// Recording is more lenient than a pass: even a failure of kind Other costs just the one measure.
// Top fails that way and is recorded as 0, yet Height is still read as 1200.
TEST(ClsResize, UnreadableMeasureIsRecordedAsZeroAndTheNextIsStillRead) {
    Bench bench;
    const auto label = bench.screen->addControl("label", 900, 600, 1800, 1200);
    label->readFailures["Top"] = PropertyError::Other;
    label->readFailures["Width"] = PropertyError::NotAtRunTime;

    bench.scaler.ReInitialise();

    const auto& record = bench.scaler.controlPositions().at(0);
    EXPECT_EQ(record.Left, 900);
    EXPECT_EQ(record.Top, 0);
    EXPECT_EQ(record.Width, 0);
    EXPECT_EQ(record.Height, 1200);
}

// A line keeps its end points in the same four record fields: X1 in Left, Y1 in Top, X2 in Width
// and Y2 in Height. The 2700 is thus a position, not a length, and scales as X2 to 2700 x 2 =
// 5400, just as Y2 goes from 1200 to 1800.
TEST(ClsResize, LineControlsScaleTheirEndPoints) {
    Bench bench;
    const auto rule = bench.screen->addLine("rule", 900, 600, 2700, 1200);
    bench.scaler.ReInitialise();
    const auto& record = bench.scaler.controlPositions().at(0);
    EXPECT_EQ((std::array{record.Left, record.Top, record.Width, record.Height}),
              (std::array{900, 600, 2700, 1200}));
    bench.log->clear();
    GrowScreen(bench);

    bench.scaler.ResizeControls();

    const Calls expected = {"screen.freezePainting", "rule.set X1 1800", "rule.set Y1 900",
                            "rule.set X2 5400",      "rule.set Y2 1800", "screen.releasePainting"};
    EXPECT_EQ(bench.changes(), expected);
    // Still four entries means the pass stored no further measure beside the end points.
    EXPECT_EQ(rule->measures.size(), 4u) << "a line has no Left, Top, Width or Height";
}

// The pass does try to set the menu item, with 0 x ratio = 0 for each measure, so four attempts
// stand in the log. None of them is stored, and none keeps the label after it from being scaled.
TEST(ClsResize, MenuItemsAreRecordedAsZeroAndNeverChanged) {
    Bench bench;
    const auto menu = bench.screen->addMenuItem("menu");
    bench.screen->addControl("label", 900, 600, 1800, 1200);
    bench.record();
    const auto& record = bench.scaler.controlPositions().at(0);
    EXPECT_EQ((std::array{record.Left, record.Top, record.Width, record.Height}),
              (std::array{0, 0, 0, 0}));
    GrowScreen(bench);

    bench.scaler.ResizeControls();

    Calls expected = {"screen.freezePainting", "menu.set Left 0", "menu.set Top 0",
                      "menu.set Width 0", "menu.set Height 0"};
    expected.insert(expected.end(), kLabelScaled.begin(), kLabelScaled.end());
    expected.push_back("screen.releasePainting");
    EXPECT_EQ(bench.changes(), expected);
    EXPECT_TRUE(menu->measures.empty());
}

// The pass ends at the second question: the inner size is not read and painting is not frozen, so
// there is nothing to release.
TEST(ClsResize, MinimisedScreenIsLeftAlone) {
    Bench bench;
    bench.screen->addControl("label", 900, 600, 1800, 1200);
    bench.record();
    GrowScreen(bench);
    bench.screen->minimised = true;

    bench.scaler.ResizeControls();

    EXPECT_EQ(*bench.log, (Calls{"screen.controlCount", "screen.isMinimised"}));
}

// The count is asked first, and a count of zero ends the pass before the minimised state is even
// asked for.
TEST(ClsResize, ScreenWithoutControlsReturnsBeforeFreezingPainting) {
    Bench bench;
    bench.record();
    GrowScreen(bench);

    bench.scaler.ResizeControls();

    EXPECT_EQ(*bench.log, (Calls{"screen.controlCount"}));
}

// Both entry points must return without a screen. That notInitialised still holds shows that no
// empty layout was recorded on the way.
TEST(ClsResize, ScalerWithoutScreenDoesNothing) {
    clsResize scaler;
    scaler.ResizeControls();
    scaler.SizeFormToScreen(75);
    EXPECT_TRUE(scaler.notInitialised());
}

// The reference is the size at the time of recording, 18000 x 9000, not the 9000 x 6000 the screen
// had when it was bound. This pass doesn't freeze painting either, hence the empty list of
// changes.
TEST(ClsResize, FirstResizeRecordsTheLayoutAndChangesNothing) {
    Bench bench;
    bench.screen->addControl("label", 900, 600, 1800, 1200);
    GrowScreen(bench);

    bench.scaler.ResizeControls();

    EXPECT_FALSE(bench.scaler.notInitialised());
    EXPECT_EQ(bench.scaler.referenceWidth(), 18000);
    EXPECT_EQ(bench.scaler.referenceHeight(), 9000);
    EXPECT_EQ(bench.scaler.controlPositions().at(0).Width, 1800);
    EXPECT_EQ(bench.changes(), Calls{});
}

// A ratio of 1 is no reason to skip the sets: the label is moved away after the recording and has
// to come back.
TEST(ClsResize, AtReferenceSizeControlsReturnToTheirRecordedPlaces) {
    Bench bench;
    const auto label = bench.screen->addControl("label", 900, 600, 1800, 1200);
    bench.record();
    label->measures = {{"Left", 5000}, {"Top", 7}, {"Width", 10}, {"Height", 99}};

    bench.scaler.ResizeControls();

    const std::map<QString, double> recorded = {
        {"Left", 900}, {"Top", 600}, {"Width", 1800}, {"Height", 1200}};
    EXPECT_EQ(label->measures, recorded);
}

// Scaling from the current measures would let rounding errors pile up over the passes. The
// expected values are therefore always computed from the recorded 901, 603, 1799 and 1201, never
// from the pass before.
TEST(ClsResize, RepeatedPassesScaleFromTheRecordAndDoNotDrift) {
    Bench bench;
    const auto label = bench.screen->addControl("label", 901, 603, 1799, 1201);
    bench.record();
    const std::vector<fakes::Size> sizes = {{12345, 7777}, {4500, 3001}, {27000, 42000}};

    for (int pass = 0; pass < 30; ++pass) {
        const fakes::Size size = sizes[pass % sizes.size()];
        bench.screen->inside = size;
        bench.scaler.ResizeControls();
        // The comparison is exact, so the ratio is formed first and then multiplied, as in the
        // expected value; another order of the arithmetic could differ in the last bit.
        ASSERT_EQ(label->measures["Left"], 901 * (size.width / 9000)) << "pass " << pass;
        ASSERT_EQ(label->measures["Top"], 603 * (size.height / 6000)) << "pass " << pass;
        ASSERT_EQ(label->measures["Width"], 1799 * (size.width / 9000)) << "pass " << pass;
        ASSERT_EQ(label->measures["Height"], 1201 * (size.height / 6000)) << "pass " << pass;
    }
    // The last pass is number 29, and 29 % 3 = 2 picks 27000 x 42000, so Left ends at 901 x 3 =
    // 2703.
    EXPECT_EQ(label->measures["Left"], 901 * (27000.0 / 9000));

    bench.screen->inside = {9000, 6000};
    bench.scaler.ResizeControls();
    const std::map<QString, double> recorded = {
        {"Left", 901}, {"Top", 603}, {"Width", 1799}, {"Height", 1201}};
    EXPECT_EQ(label->measures, recorded);
}

TEST(ClsResize, ValuesAreHandedOverUnrounded) {
    Bench bench;
    bench.screen->addControl("label", 901, 603, 1799, 1201);
    bench.record();
    bench.screen->inside = {12345, 7777};

    bench.scaler.ResizeControls();

    // Entry 0 is the freezing of painting, so entry 1 is the first set. The fixed text in the
    // second check also guards ToText, which the first uses on its expected side.
    EXPECT_EQ(bench.changes().at(1), "label.set Left " + fakes::ToText(901 * (12345.0 / 9000)));
    EXPECT_EQ(bench.changes().at(1), "label.set Left 1235.8716666666667");
}

// With a recorded size of 0 x 0 no ratio can be formed. No control is set, but the freeze must
// still be matched by a release, or the screen would stay frozen.
TEST(ClsResize, ZeroReferenceSizeScalesNothingButReleasesPainting) {
    Bench bench;
    bench.screen->inside = {0, 0};
    bench.screen->addControl("label", 900, 600, 1800, 1200);
    bench.record();
    GrowScreen(bench);

    bench.scaler.ResizeControls();

    EXPECT_EQ(bench.changes(), (Calls{"screen.freezePainting", "screen.releasePainting"}));
}

// A half goes to the even neighbour: 1000.5 gives 1000 but 1001.5 gives 1002, and -2.5 gives -2.
// Rounding halves up would yield 1001 for the width and 11 for the label's Left.
TEST(ClsResize, ReferencesAndRecordsRoundHalfToEven) {
    Bench bench;
    bench.screen->inside = {1000.5, 1001.5};
    bench.screen->addControl("label", 10.5, 11.5, 12.4, 12.6);
    bench.screen->addLine("rule", 0.5, 1.5, -2.5, 3.49);

    bench.scaler.ReInitialise();

    EXPECT_EQ(bench.scaler.referenceWidth(), 1000);
    EXPECT_EQ(bench.scaler.referenceHeight(), 1002);
    const auto& label = bench.scaler.controlPositions().at(0);
    EXPECT_EQ((std::array{label.Left, label.Top, label.Width, label.Height}),
              (std::array{10, 12, 12, 13}));
    const auto& rule = bench.scaler.controlPositions().at(1);
    EXPECT_EQ((std::array{rule.Left, rule.Top, rule.Width, rule.Height}),
              (std::array{0, 2, -2, 3}));
}

// The outer size is the percentage of the display with the fraction cut off, and the place centres
// that cut size without rounding. For 50 percent of 1001 x 999 the width is 500.5, cut to 500, and
// Left is (1001 - 500) / 2 = 250.5. Above 100 percent the place turns negative: (600 - 1530) / 2 =
// -465.
TEST(ClsResize, SizeFormToScreenPlacesAndSizesTheScreen) {
    struct Case {
        std::uint8_t percent;
        fakes::Size display;
        Calls changes;
    };
    const std::vector<Case> cases = {
        {75,
         {12800, 9600},
         {"screen.setTop 1200", "screen.setLeft 1600", "screen.setOuterHeight 7200",
          "screen.setOuterWidth 9600"}},
        {50,
         {1001, 999},
         {"screen.setTop 250", "screen.setLeft 250.5", "screen.setOuterHeight 499",
          "screen.setOuterWidth 500"}},
        {75,
         {1001, 999},
         {"screen.setTop 125", "screen.setLeft 125.5", "screen.setOuterHeight 749",
          "screen.setOuterWidth 750"}},
        // 2.55 x 800 comes to just below 2040 in double precision.
        {255,
         {800, 600},
         {"screen.setTop -465", "screen.setLeft -619.5", "screen.setOuterHeight 1530",
          "screen.setOuterWidth 2039"}},
        {255,
         {600, 800},
         {"screen.setTop -619.5", "screen.setLeft -465", "screen.setOuterHeight 2039",
          "screen.setOuterWidth 1530"}},
        {0,
         {800, 600},
         {"screen.setTop 300", "screen.setLeft 400", "screen.setOuterHeight 0",
          "screen.setOuterWidth 0"}},
    };
    for (const Case& c : cases) {
        // The cast makes the trace print a number; a std::uint8_t would be written as a character.
        SCOPED_TRACE(static_cast<int>(c.percent));
        Bench bench;
        bench.screen->display = c.display;

        bench.scaler.SizeFormToScreen(c.percent);

        EXPECT_EQ(bench.changes(), c.changes) << "a screen without controls is not rescaled";
    }
}

// The screen of the program: a border and menu bar of 120 x 600 twips around
// an inner area of 6320 x 4400, on a display of 12800 x 9600. At 75 percent its
// outer size becomes 9600 x 7200, so its inner size 9480 x 6600: one and a half
// times the design in each direction.
struct ProgramScreen : Bench {
    ProgramScreen() {
        screen->frame = {120, 600};
        screen->inside = {6320, 4400};
        screen->display = {12800, 9600};
        screen->addControl("label", 800, 400, 1600, 1200);
    }
};

const Calls kPlaced = {"screen.setTop 1200", "screen.setLeft 1600", "screen.setOuterHeight 7200",
                       "screen.setOuterWidth 9600"};
// The label's 800, 400, 1600 and 1200, each times 1.5.
const Calls kFinalPass = {"screen.freezePainting", "label.set Left 1200",
                          "label.set Top 600",     "label.set Width 2400",
                          "label.set Height 1800", "screen.releasePainting"};

// The reference must be the design size of 6320 x 4400. If the recording came after the sizing,
// the closing pass would find a ratio of 1 and the label would stay small on a larger screen.
TEST(ClsResize, SizeFormToScreenRecordsFirstThenEndsWithAPass) {
    ProgramScreen bench;

    bench.scaler.SizeFormToScreen(75);

    EXPECT_EQ(bench.scaler.referenceWidth(), 6320);
    EXPECT_EQ(bench.scaler.referenceHeight(), 4400);
    Calls expected = kPlaced;
    expected.insert(expected.end(), kFinalPass.begin(), kFinalPass.end());
    EXPECT_EQ(bench.changes(), expected);
}

// Here the fake calls back on each change of outer size, so passes run inside SizeFormToScreen.
// After the height alone has changed the ratios are 1 across and 6600 / 4400 = 1.5 down, which
// leaves Left and Width as recorded.
TEST(ClsResize, SizeFormToScreenWithResizeEventsRescalesAfterEachSizeChange) {
    ProgramScreen bench;
    bench.screen->onResize = [&bench] { bench.scaler.ResizeControls(); };

    bench.scaler.SizeFormToScreen(75);

    const Calls afterHeight = {"screen.freezePainting", "label.set Left 800",
                               "label.set Top 600",     "label.set Width 1600",
                               "label.set Height 1800", "screen.releasePainting"};
    // Top, Left and outer height come first, with no pass after the two moves. The width then
    // brings one full pass from its event, and the closing pass of SizeFormToScreen repeats the
    // same values.
    Calls expected(kPlaced.begin(), kPlaced.begin() + 3);
    expected.insert(expected.end(), afterHeight.begin(), afterHeight.end());
    expected.push_back(kPlaced[3]);
    expected.insert(expected.end(), kFinalPass.begin(), kFinalPass.end());
    expected.insert(expected.end(), kFinalPass.begin(), kFinalPass.end());
    EXPECT_EQ(bench.changes(), expected);
}

// If the scaler did not share ownership of the label and the screen, they would be destroyed
// inside the inner block, and clearing the log would wipe out their entries. Finding both
// afterwards, the label first, proves who held them and in which order they are let go.
TEST(ClsResize, DestructionReleasesTheControlsThenTheScreen) {
    const auto log = std::make_shared<CallLog>();
    {
        clsResize scaler;
        {
            const auto screen = std::make_shared<FakeScreen>(log);
            screen->inside = {9000, 6000};
            screen->addControl("label", 900, 600, 1800, 1200);
            scaler.SetSourceForm(screen);
            scaler.ReInitialise();
            // From here the scaler holds the last references to both.
            screen->controls.clear();
        }
        log->clear();
    }
    EXPECT_EQ(*log, (Calls{"label.destroyed", "screen.destroyed"}));
}

}  // namespace
