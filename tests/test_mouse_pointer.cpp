/*
 * Checks that a control with its own pointer shows it only while enabled, and otherwise lets the
 * pointer of the widget beneath show through, whether it is disabled itself or through its window.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QWidget>

#include "shell/controls/Artwork.h"
#include "shell/controls/MousePointer.h"

namespace {

class MousePointerTest : public ::testing::Test {
protected:
    MousePointerTest() {
        beneath->setCursor(Qt::OpenHandCursor);
        SetMousePointer(control, Artwork::Cursor(Art::ArrowWhite));
    }

    bool showsItsOwn() const {
        return control->cursor().shape() == Qt::BitmapCursor &&
               control->cursor().hotSpot() == ArtCatalog::HotSpot(Art::ArrowWhite);
    }
    // The shape alone could be a copy set on the control; the cleared attribute shows that it is
    // inherited.
    bool showsTheOneBeneath() const {
        return control->cursor().shape() == Qt::OpenHandCursor &&
               !control->testAttribute(Qt::WA_SetCursor);
    }

    QWidget window;
    // Owned by window through Qt's parent links, as is control, so neither is deleted by hand.
    QWidget* beneath = new QWidget(&window);
    QWidget* control = new QWidget(beneath);
};

TEST_F(MousePointerTest, EnabledShowsItsOwnDisabledTheOneOfWhatLiesBeneath) {
    EXPECT_TRUE(showsItsOwn());

    control->setEnabled(false);
    EXPECT_TRUE(showsTheOneBeneath());

    control->setEnabled(true);
    EXPECT_TRUE(showsItsOwn());
}

TEST_F(MousePointerTest, FollowsTheEnabledStateOfWhatHoldsIt) {
    window.setEnabled(false);
    EXPECT_FALSE(control->testAttribute(Qt::WA_SetCursor));

    window.setEnabled(true);
    EXPECT_TRUE(showsItsOwn());
}

}  // namespace
