/*
 * Checks dragging from a DragLabel to a DropLabel in two halves that never meet in one gesture.
 * The press tests use real mouse events and inspect the QDrag that results, while the drop tests
 * send hand-made enter and drop events straight to the target. What links the halves is the
 * LabelMimeData, which names the label it came from.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <memory>

#include "shell/controls/DragLabel.h"
#include "shell/controls/DropLabel.h"

namespace {

class DragDropTest : public ::testing::Test {
protected:
    DragDropTest() {
        window.resize(400, 300);
        word->setGeometry(10, 200, 150, 40);
        word->setText(QStringLiteral(" red  pencil"));
        target->setGeometry(10, 100, 150, 40);
        window.show();
    }

    // Presses the word as the child does. The offscreen platform ends a
    // drag at once; the drag object lives on until deferred deletes run.
    QDrag* press(Qt::MouseButton button, QPoint at) {
        // Drags left from earlier presses are deleted first, so that the search below can find
        // only the one this press started, or null if it started none.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::mousePress(word, button, Qt::NoModifier, at);
        QTest::mouseRelease(word, button, Qt::NoModifier, at);
        return word->findChild<QDrag*>();
    }

    // Sends the target what a drag across it and a release on it deliver;
    // Qt hands the release to the widget that took the drag as it entered.
    // False when no widget took it.
    static bool DropOn(DropLabel* on, const QMimeData* data, QPoint at) {
        QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(on, &enter);
        // A refused enter ends the attempt, so no drop event reaches a target that turned the drag
        // down.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(on, &drop);
        return drop.isAccepted();
    }

    // Owns both labels as their parent and deletes them, so the raw pointers below need no
    // clean-up.
    QWidget window;
    DragLabel* word = new DragLabel(&window);
    DropLabel* target = new DropLabel(&window);
};

TEST_F(DragDropTest, PressStartsDragOfTheLabelPictureWhileTheLabelStays) {
    const QRect place = word->geometry();

    QDrag* drag = press(Qt::LeftButton, QPoint(30, 12));

    ASSERT_NE(drag, nullptr);
    const auto* data = qobject_cast<const LabelMimeData*>(drag->mimeData());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->label(), word);
    // The size is compared in device-independent units, since on a dense display the pixmap has
    // more pixels than the label has units.
    EXPECT_EQ(drag->pixmap().deviceIndependentSize().toSize(), word->size());
    EXPECT_EQ(drag->hotSpot(), QPoint(30, 12));
    EXPECT_EQ(word->geometry(), place);
    EXPECT_TRUE(word->isVisible());
}

TEST_F(DragDropTest, DisabledLabelOrOtherButtonStartsNoDrag) {
    EXPECT_EQ(press(Qt::RightButton, QPoint(30, 12)), nullptr);
    word->setEnabled(false);
    EXPECT_EQ(press(Qt::LeftButton, QPoint(30, 12)), nullptr);
}

TEST_F(DragDropTest, DropRaisesDragDropWithTheSourceAndThePoint) {
    QSignalSpy dropped(target, &DropLabel::DragDrop);
    // No QDrag takes this data over, so the test has to own it.
    const std::unique_ptr<QMimeData> data(word->MimeData());

    EXPECT_TRUE(DropOn(target, data.get(), QPoint(40, 7)));

    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped[0][0].value<DragLabel*>(), word);
    EXPECT_EQ(dropped[0][1].toPoint(), QPoint(40, 7));
}

TEST_F(DragDropTest, DisabledTargetRefusesTheDragAndRaisesNothing) {
    QSignalSpy dropped(target, &DropLabel::DragDrop);
    const std::unique_ptr<QMimeData> data(word->MimeData());
    target->setEnabled(false);

    EXPECT_FALSE(DropOn(target, data.get(), QPoint(40, 7)));
    EXPECT_EQ(dropped.count(), 0);

    // Enabling the same target and sending the same data again shows that only the disabled state
    // caused the refusal.
    target->setEnabled(true);
    EXPECT_TRUE(DropOn(target, data.get(), QPoint(40, 7)));
    EXPECT_EQ(dropped.count(), 1);
}

TEST_F(DragDropTest, DataFromAnythingButADragLabelIsRefused) {
    QSignalSpy dropped(target, &DropLabel::DragDrop);
    QMimeData text;
    // The text equals the word's own, so a target that judged by text would accept it; the kind of
    // data has to decide.
    text.setText(QStringLiteral(" red  pencil"));

    EXPECT_FALSE(DropOn(target, &text, QPoint(40, 7)));
    EXPECT_EQ(dropped.count(), 0);
}

TEST_F(DragDropTest, OnlyTheTargetTakesDrops) {
    EXPECT_TRUE(target->acceptDrops());
    EXPECT_FALSE(word->acceptDrops());
    EXPECT_FALSE(window.acceptDrops());
}

}  // namespace
