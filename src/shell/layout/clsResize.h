#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "shell/layout/ResizeInterfaces.h"

// Fits a screen and its controls to the display: records the design layout
// once, then rescales every control from it on each resize.
class clsResize {
public:
    struct ControlPosition {
        std::shared_ptr<layout::ResizableControl> Control;
        std::int32_t Left = 0;
        std::int32_t Top = 0;
        std::int32_t Width = 0;
        std::int32_t Height = 0;
    };

    ~clsResize();

    std::shared_ptr<layout::ResizableScreen> SourceForm() const { return SourceForm_; }
    void SetSourceForm(std::shared_ptr<layout::ResizableScreen> New_SourceForm);
    void ReInitialise();
    void SizeFormToScreen(std::uint8_t Percent);
    void ResizeControls();

    // Read access for tests and diagnostics.
    std::int32_t referenceWidth() const { return ReferenceWidth; }
    std::int32_t referenceHeight() const { return ReferenceHeight; }
    const std::vector<ControlPosition>& controlPositions() const { return ControlPositions; }
    bool notInitialised() const { return NotInitialised; }

private:
    void Initialise();

    std::shared_ptr<layout::ResizableScreen> SourceForm_;
    std::int32_t ReferenceWidth = 0;
    std::int32_t ReferenceHeight = 0;
    std::vector<ControlPosition> ControlPositions;
    bool NotInitialised = true;
};
