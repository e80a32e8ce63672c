// What is heard where one screen gives way to another: every screen's mouth
// speaks for itself on the one audio stream, so a stop or a closed screen
// cuts only that screen's own texts. The cases look before closed screens
// are deleted: a closed screen is silent at once.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <ostream>

#include "exercises/ExerciseScreen.h"
#include "exercises/FormMemory.h"
#include "shell/Random.h"
#include "shell/controls/CommandButton.h"
#include "shell/screens/FormAvvio.h"
#include "shell/screens/FormImposta.h"
#include "shell/screens/FormMenu.h"
#include "shell/speech/Bocca.h"
#include "support/ScreenFixture.h"

namespace {

// A text heard to its end or cut off, by the mouth of a screen (none: the
// program's last words, left to finish by no screen).
struct Heard {
    QString text;
    std::optional<ScreenId> by;
    bool whole;

    // Compares text, screen and ending together; the comparison of whole lists in the cases below
    // rests on it.
    bool operator==(const Heard&) const = default;
};

void PrintTo(const Heard& heard, std::ostream* out) {
    *out << '"' << heard.text.toStdString() << "\" " << (heard.whole ? "whole" : "cut") << " by ";
    if (heard.by)
        *out << "screen " << int(*heard.by);
    else
        *out << "no screen";
}

// Whole and Cut keep the expected lists short: the same text and screen, heard to the end or
// broken off.
Heard Whole(const char* text, std::optional<ScreenId> by) { return {text, by, true}; }
Heard Cut(const char* text, std::optional<ScreenId> by) { return {text, by, false}; }

// The first question of exercises 1 and 4: an orange book.
std::vector<double> OrangeBook() { return {Random::ForDraw1(4, 12), Random::ForDraw1(3, 5)}; }

// The cases' steps drive the screens from outside the fixture.
class SpeechHandoverTest : public ScreenFixture {
public:
    using ScreenFixture::boxes;
    using ScreenFixture::choose;
    using ScreenFixture::click;
    using ScreenFixture::open;
    using ScreenFixture::settle;
    using ScreenFixture::speech;
    using ScreenFixture::voiceScreen;

    SpeechHandoverTest() {
        // A fixed seed makes draws that no case feeds come out the same in each run.
        Random::Seed(11);
        // Whoever speaks is loaded then: note every loaded screen's mouth.
        speech.onSpeak = [this](const speech::Utterance&) {
            // Entries of screens closed since then stay in the map. heard() needs them, because it
            // looks up a speaker after its screen may have gone.
            for (ScreenId id : Navigator::LoadedScreens()) {
                if (ScreenBase* screen = Navigator::Loaded(id))
                    owners[screen->bocca()->speaker()] = id;
            }
        };
    }

    // What was heard since the last clear, once everything has played out.
    std::vector<Heard> heard() {
        // Lets the texts still waiting run to their end first, so what no stop or close has cut
        // counts as whole.
        speech.playAll();
        std::vector<Heard> result;
        for (const PlayedText& played : speech.played()) {
            std::optional<ScreenId> by;
            // at() throws for a speaker never noted, which fails the case instead of crediting the
            // text to a wrong screen.
            if (played.speaker != speech::kNoSpeaker) by = owners.at(played.speaker);
            result.push_back({played.text, by, played.whole});
        }
        return result;
    }

    // Everything said so far has been heard; only what follows counts.
    void hearAll() {
        // Playing comes before clearing: a text still sounding at the clear could otherwise turn
        // up in the next list.
        speech.playAll();
        speech.clear();
    }

    ExerciseScreen* openExercise(int number) {
        // Fed before the opening, as the exercise draws its first question while it starts. Colour
        // 4 and object 3 make exercise 1 say "this is a book.".
        Random::Feed(OrangeBook());
        return open<ExerciseScreen>(ExerciseScreenId(number));
    }

    std::map<speech::Speaker, ScreenId> owners;
};

struct HandoverCase {
    const char* name;
    std::function<void(SpeechHandoverTest&)> act;
    // The texts in the order of the audio stream, counted from the start of the case or from its
    // last clear.
    std::vector<Heard> heard;
};

void PrintTo(const HandoverCase& c, std::ostream* out) { *out << c.name; }

const ScreenId kSplash = ScreenId::FormAvvio;
const ScreenId kMenu = ScreenId::FormMenu;
const ScreenId kVoice = ScreenId::FormImposta;
const ScreenId kForm1 = ScreenId::Form1;
const ScreenId kForm4 = ScreenId::Form4;
const ScreenId kMemory = ScreenId::FormMemory;

std::vector<HandoverCase> Handovers() {
    using T = SpeechHandoverTest;
    return {
        {"SplashClickCutsTheGreetingAndTheMenuSaysNothing",
         [](T& t) { T::click(t.open<FormAvvio>(kSplash)); },
         {Cut("welcome. quorra. tarvolo", kSplash)}},
        {"MenuVoiceIsHeardWholeThenClickHere",
         [](T& t) { T::click(t.open<FormMenu>(kMenu)->button("Voice")); },
         {Whole("Voice", kMenu), Whole("click here", kVoice)}},
        {"ExerciseVoiceComesAfterWhatTheExerciseStillSays",
         [](T& t) { T::choose(t.openExercise(1)->mnuImposta); },
         {Whole("exercise 1. listen.", kForm1), Whole(".", kForm1),
          Whole("this is a book.", kForm1), Whole("VOICE", kForm1), Whole("click here", kVoice)}},
        {"ConfirmCutsTheVoiceScreenAndTheExerciseTitleFollowsAtOnce",
         [](T& t) {
             T::choose(t.openExercise(1)->mnuImposta);
             // The four are the title, the ".", the sentence and "VOICE". That leaves "click here"
             // sounding when the confirm button is clicked, so it is the one cut.
             for (int i = 0; i < 4; ++i) t.speech.finishText();  // up to "VOICE"
             t.speech.clear();
             // The exercise starts over when the voice screen closes and draws again, so it needs
             // a second feed.
             Random::Feed(OrangeBook());
             T::click(t.voiceScreen()->BottoneEsci);
         },
         {Cut("click here", kVoice), Whole("exercise 1. listen.", kForm1), Whole(".", kForm1),
          Whole("this is a book.", kForm1)}},
        {"ExerciseMenuCutsTheOldScreenAndTheNewTitleFollowsAtOnce",
         [](T& t) {
             ExerciseScreen* first = t.openExercise(1);
             // For exercise 4, which names the colour as well as the object; exercise 1 has
             // already drawn its own question.
             Random::Feed(OrangeBook());
             T::choose(first->mnuEs[4]);
         },
         {Cut("exercise 1. listen.", kForm1), Whole("exercise 4. listen.", kForm4),
          Whole(".", kForm4), Whole("this is an  orange book.", kForm4)}},
        {"GoBackHeardWhileTheBoxIsUpThenTheMenuSaysNothing",
         [](T& t) {
             ExerciseScreen* screen = t.openExercise(1);
             t.hearAll();
             t.boxes.answer(MessageAnswer::Yes);
             // Plays the question out while the box is still up, so the close that follows finds
             // nothing left to cut. The next case leaves this out and gets the same question cut.
             t.boxes.whileShown = [&] { t.speech.playAll(); };
             T::choose(screen->mnuEsci);
         },
         {Whole("go back?", kForm1)}},
        {"GoBackAnsweredAtOnceIsCutWithItsScreen",
         [](T& t) {
             ExerciseScreen* screen = t.openExercise(1);
             t.hearAll();
             // Set before the choice, because the box comes up and is answered within choose().
             t.boxes.answer(MessageAnswer::Yes);
             T::choose(screen->mnuEsci);
         },
         {Cut("go back?", kForm1)}},
        {"MemoryGoBackComesAfterTheGreeting",
         [](T& t) { T::choose(t.open<FormMemory>(kMemory)->mnuEsci); },
         {Whole("Play  with  me.", kMemory), Whole("go back?", kMemory)}},
        {"ExitYesAtOnceCutsTheQuestionAndByeIsLeftToFinish",
         [](T& t) {
             FormMenu* menu = t.open<FormMenu>(kMenu);
             t.boxes.answer(MessageAnswer::Yes);
             // The question belongs to the menu and is cut with it. "bye!" is spoken under no
             // speaker, so the closing menu does not take it along.
             T::click(menu->button("Exit"));
         },
         {Cut("Exit?", kMenu), Whole("bye!", std::nullopt)}},
        {"ExitYesAfterTheQuestionIsHeardLeavesByeToFinish",
         [](T& t) {
             FormMenu* menu = t.open<FormMenu>(kMenu);
             t.boxes.answer(MessageAnswer::Yes);
             t.boxes.whileShown = [&] { t.speech.playAll(); };
             T::click(menu->button("Exit"));
         },
         {Whole("Exit?", kMenu), Whole("bye!", std::nullopt)}},
        {"ClosingTheLastScreenFromOutsideLeavesNothingToSay",
         [](T& t) {
             QCloseEvent close;
             // Only the title had begun. The "." and the sentence were still waiting and are
             // dropped unheard, so they do not appear even as cut.
             QCoreApplication::sendEvent(t.openExercise(1), &close);
         },
         {Cut("exercise 1. listen.", kForm1)}},
    };
}

class Handover : public SpeechHandoverTest, public ::testing::WithParamInterface<HandoverCase> {};

TEST_P(Handover, IsHeardAsTheScreensSay) {
    // The list is read straight after the steps with no settle() between, so a closed screen has
    // to fall silent without waiting for its deletion.
    GetParam().act(*this);
    EXPECT_EQ(heard(), GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Switches, Handover, ::testing::ValuesIn(Handovers()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpeechHandoverTest, AStopOnOneScreenLeavesTheOtherScreensTextAndQueue) {
    FormMenu* menu = open<FormMenu>(kMenu);
    menu->Bocca->SpeakText(QStringLiteral("one"));
    menu->Bocca->SpeakText(QStringLiteral("two"));
    // Adds "Voice" from the menu and "click here" from the new screen, so texts of two speakers
    // now wait on the one stream.
    click(menu->button("Voice"));
    FormImposta* settings = voiceScreen();
    ASSERT_NE(settings, nullptr);

    // Takes out "click here" alone; the menu's three texts keep their order, and "one" goes on
    // sounding.
    settings->Bocca->StopSpeech();
    EXPECT_EQ(speech.stream(), (QStringList{"one", "two", "Voice"}));
    menu->Bocca->StopSpeech();
    EXPECT_TRUE(speech.stream().isEmpty());
    // "two" and "Voice" never began and so leave no trace; "one" was sounding and counts as cut.
    EXPECT_EQ(heard(), (std::vector<Heard>{Cut("one", kMenu)}));
}

}  // namespace
