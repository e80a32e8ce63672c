#include "shell/layout/clsResize.h"

#include <array>
#include <cmath>

namespace {

using layout::PropertyError;
using layout::PropertyFailure;
using layout::ResizableControl;
using layout::ResizableScreen;

// Whole twips, a half going to the even neighbour (the default rounding mode).
std::int32_t RoundToWhole(double twips) { return static_cast<std::int32_t>(std::nearbyint(twips)); }

// A measure that cannot be read is recorded as 0.
std::int32_t ReadOrZero(const ResizableControl& control, const QString& measure) {
    try {
        return RoundToWhole(control.get(measure));
    } catch (const PropertyFailure&) {
        return 0;
    }
}

// Upper-cased; a tag without the leading marker scales everything.
QString ApplyTagRule(const QString& tag) {
    const QString upper = tag.toUpper();
    if (!upper.startsWith(QLatin1Char('@'))) return QStringLiteral("@L,T,W,H");
    return upper;
}

// Read-only, not permitted, not at run time and no such property lose only the
// step they happened in; any other failure ends the work on that control.
bool SkipsOneStep(PropertyError kind) { return kind != PropertyError::Other; }

// Painting stays frozen for one pass only, however the pass ends.
class PaintingFrozen {
public:
    explicit PaintingFrozen(ResizableScreen& screen) : screen_(screen) { screen_.freezePainting(); }
    ~PaintingFrozen() { screen_.releasePainting(); }
    PaintingFrozen(const PaintingFrozen&) = delete;
    PaintingFrozen& operator=(const PaintingFrozen&) = delete;

private:
    ResizableScreen& screen_;
};

struct ScalingStep {
    QChar letter;
    QString measure;
    std::int32_t recorded;
    double ratio;
};

// Sets the selected measures of one control from its record, one at a time.
void ScaleControl(const clsResize::ControlPosition& record, double WidthRatio, double HeightRatio) {
    ResizableControl& control = *record.Control;
    const bool isLine = control.isLine();

    QString tag;  // a tag that cannot be read counts as empty
    try {
        tag = control.tag();
    } catch (const PropertyFailure& failure) {
        if (!SkipsOneStep(failure.kind)) return;
    }
    const QString selected = ApplyTagRule(tag);

    const std::array<ScalingStep, 4> steps{{
        {'L', isLine ? "X1" : "Left", record.Left, WidthRatio},
        {'T', isLine ? "Y1" : "Top", record.Top, HeightRatio},
        {'W', isLine ? "X2" : "Width", record.Width, WidthRatio},
        {'H', isLine ? "Y2" : "Height", record.Height, HeightRatio},
    }};
    for (const ScalingStep& step : steps) {
        if (!selected.contains(step.letter)) continue;
        try {
            control.set(step.measure, step.recorded * step.ratio);
        } catch (const PropertyFailure& failure) {
            if (!SkipsOneStep(failure.kind)) return;
        }
    }
}

}  // namespace

clsResize::~clsResize() {
    ControlPositions.clear();
    SourceForm_.reset();
}

void clsResize::SetSourceForm(std::shared_ptr<layout::ResizableScreen> New_SourceForm) {
    SourceForm_ = std::move(New_SourceForm);
}

void clsResize::ReInitialise() {
    if (SourceForm_) Initialise();
}

void clsResize::Initialise() {
    ReferenceWidth = RoundToWhole(SourceForm_->innerWidth());
    ReferenceHeight = RoundToWhole(SourceForm_->innerHeight());

    const int count = SourceForm_->controlCount();
    ControlPositions.assign(count, ControlPosition{});
    for (int i = 0; i < count; ++i) {
        ControlPosition& record = ControlPositions[i];
        record.Control = SourceForm_->control(i);
        const ResizableControl& control = *record.Control;
        if (control.isLine()) {
            record.Left = RoundToWhole(control.get("X1"));
            record.Top = RoundToWhole(control.get("Y1"));
            record.Width = RoundToWhole(control.get("X2"));
            record.Height = RoundToWhole(control.get("Y2"));
        } else {
            record.Left = ReadOrZero(control, "Left");
            record.Top = ReadOrZero(control, "Top");
            record.Width = ReadOrZero(control, "Width");
            record.Height = ReadOrZero(control, "Height");
        }
    }
    NotInitialised = false;
}

void clsResize::SizeFormToScreen(std::uint8_t Percent) {
    if (!SourceForm_) return;
    if (NotInitialised) Initialise();

    const double displayHeight = SourceForm_->displayHeight();
    const double displayWidth = SourceForm_->displayWidth();
    const auto H = static_cast<std::int32_t>(std::floor(Percent / 100.0 * displayHeight));
    const auto W = static_cast<std::int32_t>(std::floor(Percent / 100.0 * displayWidth));

    SourceForm_->setTop((displayHeight - H) / 2);
    SourceForm_->setLeft((displayWidth - W) / 2);
    // Each size change raises the screen's resize event, which rescales on its own.
    SourceForm_->setOuterHeight(H);
    SourceForm_->setOuterWidth(W);
    ResizeControls();
}

void clsResize::ResizeControls() {
    if (!SourceForm_ || SourceForm_->controlCount() == 0) return;
    if (SourceForm_->isMinimised()) return;
    if (NotInitialised) {
        Initialise();
        return;
    }

    const PaintingFrozen frozen(*SourceForm_);
    // A layout recorded from an empty screen has nothing to scale from.
    if (ReferenceHeight <= 0 || ReferenceWidth <= 0) return;
    const double HeightRatio = SourceForm_->innerHeight() / ReferenceHeight;
    const double WidthRatio = SourceForm_->innerWidth() / ReferenceWidth;
    for (const ControlPosition& record : ControlPositions) {
        ScaleControl(record, WidthRatio, HeightRatio);
    }
}
