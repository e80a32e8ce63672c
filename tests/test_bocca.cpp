/*
 * Tests the mouth widget against a recording engine, which keeps what each mouth asks it to say
 * and lets a test set the loudness and end texts by hand. Speech tests compare the recorded
 * utterances and events. Drawing tests grab the widget and classify its pixels as lips or as the
 * open inside. The animation runs on a timer, so the moving tests poll with waitFor, which keeps
 * the event loop turning, and do not look just once.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <limits>

#include "shell/speech/Bocca.h"
#include "support/RecordingEngine.h"

using speech::Utterance;
using Utterances = std::vector<Utterance>;

namespace {

class BoccaTest : public ::testing::Test {
protected:
    // googletest builds a new fixture for each test, so every test registers its own engine and
    // starts with an empty record.
    void SetUp() override { speech::setEngine(&engine); }
    RecordingEngine engine;
};

// Tests the condition before the clock, so one that already holds returns at once. On a timeout
// the result is false and the caller's EXPECT_TRUE reports it.
bool waitFor(const std::function<bool()>& condition, int ms = 2000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms) return false;
        // Runs the event loop while waiting; a plain sleep would keep the animation timer from
        // firing.
        QTest::qWait(10);
    }
    return true;
}

// grab paints the widget into a pixmap even when it was never shown, so drawing can be tested
// without a window.
QImage render(Bocca& mouth) { return mouth.grab().toImage(); }

bool isLip(QRgb pixel) {
    return qRed(pixel) > 150 && qGreen(pixel) < 120 && qBlue(pixel) > 50 && qBlue(pixel) < 150;
}

// The dark inside and the white teeth: what shows only when the mouth opens.
int openPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The limits must agree with the colours the mouth is painted in. Teeth are slightly
            // off white, with blue under 245, so a pure white pixel is not counted.
            const bool inside = qRed(pixel) < 110 && qGreen(pixel) < 40 && qBlue(pixel) < 60;
            const bool teeth = qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 225 &&
                               qBlue(pixel) < 245;
            if (inside || teeth) ++count;
        }
    }
    return count;
}

// Grows an empty rectangle by one pixel at a time. Without a lip pixel it stays empty with width
// 0, and the width check in the size test fails.
QRect lipBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isLip(image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

}  // namespace

TEST_F(BoccaTest, ANewMouthSpeaksWithVoiceOneAtSpeed135) {
    Bocca mouth;
    EXPECT_EQ(mouth.CurrentVoice(), 1);
    EXPECT_EQ(mouth.SpeechSpeed(), 135);
    mouth.SpeakText(QStringLiteral("welcome"));
    EXPECT_EQ(engine.utterances(), (Utterances{{QStringLiteral("welcome"), 1, 135}}));
}

TEST_F(BoccaTest, TextsGoOutInOrderEachOnceWithTheVoiceAndSpeedOfTheirMouth) {
    Bocca title, question;
    title.SetCurrentVoice(2);
    title.SetSpeechSpeed(90);
    question.SetCurrentVoice(3);
    question.SetSpeechSpeed(180);

    title.SpeakText(QStringLiteral("Colours"));
    question.SpeakText(QStringLiteral("Where is the red ball?"));
    // Changed after the first text went out. That text must still be recorded with voice 2 and
    // speed 90, so both values are taken when SpeakText is called.
    title.SetCurrentVoice(1);
    title.SetSpeechSpeed(200);
    title.SpeakText(QStringLiteral("well done"));

    EXPECT_EQ(engine.utterances(), (Utterances{{QStringLiteral("Colours"), 2, 90},
                                               {QStringLiteral("Where is the red ball?"), 3, 180},
                                               {QStringLiteral("well done"), 1, 200}}));
}

TEST_F(BoccaTest, StopSpeechGoesOutBetweenTheTexts) {
    Bocca mouth;
    mouth.SpeakText(QStringLiteral("one"));
    mouth.StopSpeech();
    mouth.SpeakText(QStringLiteral("two"));
    // The exact list also fixes the place of the stop: between the texts, not merged or moved to
    // an end.
    EXPECT_EQ(engine.events(),
              (std::vector<SpeechEvent>{{SpeechEvent::Speak, QStringLiteral("one"), 1, 135},
                                        {SpeechEvent::Stop, {}, 0, 0},
                                        {SpeechEvent::Speak, QStringLiteral("two"), 1, 135}}));
}

TEST_F(BoccaTest, EveryVoiceOfTheEngineCanBeChosen) {
    Bocca mouth;
    for (int voice = 1; voice <= 3; ++voice) {
        mouth.SetCurrentVoice(voice);
        EXPECT_EQ(mouth.CurrentVoice(), voice);
    }
}

TEST_F(BoccaTest, AVoiceOutsideTheTableIsRefusedAndTheVoiceStays) {
    // The table has voices 1 to 3, so 0 and 4 are the nearest numbers outside it. The two extremes
    // catch arithmetic that would overflow on the way to the range check.
    for (const int refused : {0, -1, 4, std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max()}) {
        // Emptied each round, so back() below cannot return a text from the round before.
        engine.clear();
        Bocca mouth;
        mouth.SetCurrentVoice(2);
        EXPECT_THROW(mouth.SetCurrentVoice(refused), VoiceRefused) << refused;
        EXPECT_EQ(mouth.CurrentVoice(), 2) << refused;
        mouth.SpeakText(QStringLiteral("still here"));
        EXPECT_EQ(engine.utterances().back().voice, 2) << refused;
    }
}

TEST(BoccaVoices, CountNamesAndAttributesComeFromTheEnginesTable) {
    // Voices are numbered by their place in this table, from 1. The fields are the name, the
    // attribute and a third value these checks do not look at.
    RecordingEngine engine({{QStringLiteral("Alba"), 2, QStringLiteral("a")},
                            {QStringLiteral("Bruno"), 1, QStringLiteral("b")}});
    speech::setEngine(&engine);
    Bocca mouth;
    EXPECT_EQ(mouth.VoiceCount(), 2);
    struct Case {
        int voice;
        QString name;
        int attribute;
    };
    // Asking about a number outside the table gives an empty name and 0, while choosing such a
    // voice throws.
    for (const Case& c : {Case{1, QStringLiteral("Alba"), 2}, Case{2, QStringLiteral("Bruno"), 1},
                          Case{0, {}, 0}, Case{3, {}, 0}, Case{-5, {}, 0}}) {
        EXPECT_EQ(mouth.VoiceName(c.voice), c.name) << c.voice;
        EXPECT_EQ(mouth.VoiceAttribute(c.voice), c.attribute) << c.voice;
    }
    EXPECT_THROW(mouth.SetCurrentVoice(3), VoiceRefused);
}

TEST(BoccaWithoutEngine, OffersTheEnglishVoicesAndStaysSilent) {
    speech::setEngine(nullptr);
    Bocca mouth;
    ASSERT_GE(mouth.VoiceCount(), 6);
    EXPECT_EQ(mouth.VoiceAttribute(1), 1);
    EXPECT_TRUE(mouth.VoiceName(1).startsWith(QStringLiteral("English")));
    // The last number is the upper edge of the range and must be accepted with no engine set.
    mouth.SetCurrentVoice(mouth.VoiceCount());
    mouth.SpeakText(QStringLiteral("nobody hears this"));
    mouth.StopSpeech();
    // Nothing may be left waiting for this mouth, or code that waits for the end of speech would
    // hang.
    EXPECT_TRUE(speech::engine().idle(mouth.speaker()));
}

TEST_F(BoccaTest, AClickOnTheMouthRaisesClickWithThePlace) {
    Bocca mouth;
    mouth.resize(200, 120);
    mouth.show();
    QSignalSpy clicks(&mouth, &Bocca::Click);
    QTest::mouseClick(&mouth, Qt::LeftButton, {}, QPoint(50, 40));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].toInt(), 50);
    EXPECT_EQ(clicks[0][1].toInt(), 40);
}

TEST_F(BoccaTest, ReleasingTheButtonOutsideTheMouthIsNoClick) {
    Bocca mouth;
    mouth.resize(200, 120);
    mouth.show();
    QSignalSpy clicks(&mouth, &Bocca::Click);
    QTest::mousePress(&mouth, Qt::LeftButton, {}, QPoint(50, 40));
    // The mouth is 200 wide, so x = 260 is outside it. The press made the mouth the receiver of
    // the release, which it has to reject by its position.
    QTest::mouseRelease(&mouth, Qt::LeftButton, {}, QPoint(260, 40));
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(BoccaTest, TheMouthIsDrawnCentredAcrossEverySizeItIsShownAt) {
    for (const QSize size : {QSize(12, 7), QSize(24, 14), QSize(48, 28), QSize(100, 60),
                             QSize(200, 120), QSize(300, 210), QSize(500, 350)}) {
        Bocca mouth;
        mouth.resize(size);
        // The limits scale with the widget except for the 3 pixels of play in the centre: at width
        // 200 the lips must be at least 120 wide and centred between 97 and 103.
        const QRect lips = lipBounds(render(mouth));
        EXPECT_GE(lips.width(), size.width() * 6 / 10) << size.width();
        EXPECT_NEAR(lips.center().x(), size.width() / 2, 3) << size.width();
        EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(lips)) << size.width();
    }
}

TEST_F(BoccaTest, TheMouthOpensWhileTheEngineSpeaksAndClosesStillWhenSilent) {
    Bocca mouth;
    mouth.resize(200, 120);
    mouth.show();
    // Found as a child object. It is watched so that a silent mouth is seen to cost no timer
    // ticks, not just to look still.
    const auto* animation = mouth.findChild<QTimer*>();
    const QImage closed = render(mouth);
    EXPECT_FALSE(animation->isActive());

    engine.setLevel(0.8f);
    mouth.SpeakText(QStringLiteral("look"));
    // The margin of 1000 out of 24000 pixels is far more than smoothing along the closed lips
    // could add.
    EXPECT_TRUE(waitFor([&] { return openPixels(render(mouth)) > openPixels(closed) + 1000; }));

    engine.setLevel(0);
    engine.playAll();
    // The picture must return exactly to the closed one. The timer gets a wait of its own, because
    // it may still be active just after the last frame is drawn.
    EXPECT_TRUE(waitFor([&] { return render(mouth) == closed; }));
    EXPECT_TRUE(waitFor([&] { return !animation->isActive(); }));
}

TEST_F(BoccaTest, OnlyTheMouthWhoseTextIsBeingSaidMoves) {
    Bocca first, second;
    for (Bocca* mouth : {&first, &second}) {
        mouth->resize(200, 120);
        mouth->show();
    }
    const QImage closed = render(first);
    engine.setLevel(0.8f);
    first.SpeakText(QStringLiteral("Voice"));
    second.SpeakText(QStringLiteral("click here"));
    EXPECT_TRUE(waitFor([&] { return openPixels(render(first)) > openPixels(closed) + 1000; }));
    // The second text is already handed over but not yet being said, so its mouth must stay shut.
    EXPECT_EQ(render(second), closed);

    // Ends the first text, which gives the second its turn: the mouths swap roles.
    engine.finishText();
    EXPECT_TRUE(waitFor([&] { return openPixels(render(second)) > openPixels(closed) + 1000; }));
    EXPECT_TRUE(waitFor([&] { return render(first) == closed; }));
}
