/*
 * Tests the listening exercises 1 and 4, which show a picture and say a sentence about it. Each
 * test feeds the random numbers first, so that the screen's next draw gives a chosen colour and
 * object, and then opens the screen or clicks. It compares the picture file, the recorded speech
 * and the drawn values kept in Modulo1. Exercise 1 names only the object, exercise 4 the colour as
 * well. Numbers must be fed before the action that draws them.
 */
#include <ostream>

#include "exercises/ListeningScreen.h"
#include "exercises/Sentences.h"
#include "shell/Modulo1.h"
#include "shell/Random.h"
#include "shell/controls/CommandButton.h"
#include "shell/controls/ImageBox.h"
#include "shell/screens/FormImposta.h"
#include "shell/speech/Bocca.h"
#include "support/ScreenFixture.h"

namespace {

using Events = std::vector<SpeechEvent>;

// Gives the two random numbers that make the draws come out as this colour of 12 and this object
// of 5. The colour comes first because the screen draws it first.
std::vector<double> Picture(int colour, int object) {
    return {Random::ForDraw1(colour, 12), Random::ForDraw1(object, 5)};
}

class ListeningTest : public ScreenFixture {
protected:
    ListeningTest() { Random::Seed(11); }

    // Feeds the opening question before the screen opens, then clears the speech, so a test sees
    // only what its own clicks cause.
    ListeningScreen* openExercise(int number, int colour, int object) {
        Random::Feed(Picture(colour, object));
        auto* screen = open<ListeningScreen>(ExerciseScreenId(number));
        speech.clear();
        return screen;
    }
};

struct QuestionCase {
    int number;
    int colour;
    int object;
    // Compared letter by letter. The sentences of exercise 4 have two blanks after the article.
    const char* sentence;
};

void PrintTo(const QuestionCase& c, std::ostream* out) {
    *out << "Form" << c.number << " colour " << c.colour << " object " << c.object;
}

class ListeningQuestion : public ListeningTest,
                          public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(ListeningQuestion, ActivationShowsThePictureOfTheDrawnColourAndObjectAndSaysIt) {
    const QuestionCase& question = GetParam();
    Random::Feed(Picture(question.colour, question.object));
    const auto* screen = open<ListeningScreen>(ExerciseScreenId(question.number));

    EXPECT_EQ(Modulo1::Estratto2, question.colour);
    EXPECT_EQ(Modulo1::Estratto3, question.object);
    EXPECT_EQ(screen->Image1->pictureFile(),
              Modulo1::PictureFile(question.object, question.colour));
    EXPECT_TRUE(screen->Image1->hasPicture());
    ASSERT_FALSE(spoken().isEmpty());
    // Only the last phrase is compared, because the screen says its title before the question.
    EXPECT_EQ(spoken().last(), QString::fromLatin1(question.sentence));
}

TEST_P(ListeningQuestion, NextButtonStopsThenShowsAndSaysTheNewQuestion) {
    const QuestionCase& question = GetParam();
    // Colour 6 is in none of the cases, so the picture has to change for the test to pass.
    ListeningScreen* screen = openExercise(question.number, 6, 1);

    Random::Feed(Picture(question.colour, question.object));
    click(screen->Command1);

    EXPECT_EQ(speech.events(), (Events{Stopped(), Said(QString::fromLatin1(question.sentence))}));
    EXPECT_EQ(screen->Image1->pictureFile(),
              Modulo1::PictureFile(question.object, question.colour));
    EXPECT_TRUE(screen->Command1->isEnabled());
}

TEST_P(ListeningQuestion, MouthRepeatsTheSentenceOnShowAndDrawsNothing) {
    const QuestionCase& question = GetParam();
    ListeningScreen* screen = openExercise(question.number, question.colour, question.object);
    const QString picture = screen->Image1->pictureFile();

    // A marker number that must still be waiting after the click. If the mouth drew a new question
    // it would use the marker up, and NothingDrawn() would fail.
    Random::Feed({kUntouched});
    click(screen->Bocca);

    EXPECT_EQ(speech.events(), (Events{Stopped(), Said(QString::fromLatin1(question.sentence))}));
    EXPECT_TRUE(NothingDrawn());
    EXPECT_EQ(screen->Image1->pictureFile(), picture);
    EXPECT_EQ(Modulo1::Estratto2, question.colour);
    EXPECT_EQ(Modulo1::Estratto3, question.object);
}

// On exercise 1 the colour only picks the picture: an orange book is "a book".
INSTANTIATE_TEST_SUITE_P(Questions, ListeningQuestion,
                         ::testing::Values(QuestionCase{1, 4, 3, "this is a book."},
                                           QuestionCase{1, 1, 1, "this is a pencil."},
                                           QuestionCase{1, 12, 5, "this is a car."},
                                           QuestionCase{1, 7, 4, "this is a t-shirt."},
                                           QuestionCase{4, 4, 3, "this is an  orange book."},
                                           QuestionCase{4, 12, 1, "this is a  light blue pencil."},
                                           QuestionCase{4, 1, 5, "this is a  red car."},
                                           QuestionCase{4, 9, 2, "this is a  brown box."}));

class Exercise4Colour : public ListeningTest, public ::testing::WithParamInterface<int> {};

// Colour 4 is orange, the one colour that takes "an". The sentence is compared with the shared
// helper and also with literal text, so a wrong article in the helper itself is caught too.
TEST_P(Exercise4Colour, TakesAnOnlyForOrange) {
    const int colour = GetParam();
    ListeningScreen* screen = openExercise(4, 1, 1);

    Random::Feed(Picture(colour, 2));
    click(screen->Command1);

    const QString sentence = spoken().last();
    EXPECT_EQ(sentence, Sentences::ColourSentence(colour, 2));
    EXPECT_TRUE(sentence.startsWith(colour == 4 ? QStringLiteral("this is an  ")
                                                : QStringLiteral("this is a  ")))
        << sentence.toStdString();
}

// Range leaves out its end, so this runs colours 1 to 12.
INSTANTIATE_TEST_SUITE_P(EveryColour, Exercise4Colour, ::testing::Range(1, 13));

class EachListeningScreen : public ListeningTest, public ::testing::WithParamInterface<int> {};

TEST_P(EachListeningScreen, EveryQuickNextClickCutsOffTheOneBefore) {
    ListeningScreen* screen = openExercise(GetParam(), 2, 2);
    std::vector<double> draws;
    // Three questions of two numbers each, so every click uses up one pair. The first two are the
    // same on purpose: a repeated question must still be stopped and said again.
    for (const auto& [colour, object] : {std::pair{3, 2}, {3, 2}, {5, 1}}) {
        for (double number : Picture(colour, object)) draws.push_back(number);
    }
    Random::Feed(draws);

    for (int k = 0; k < 3; ++k) {
        click(screen->Command1);
        EXPECT_TRUE(screen->Command1->isEnabled());
    }

    const auto said = [&](int colour, int object) {
        return Said(GetParam() == 1 ? Sentences::ObjectSentence(object)
                                    : Sentences::ColourSentence(colour, object));
    };
    EXPECT_EQ(speech.events(),
              (Events{Stopped(), said(3, 2), Stopped(), said(3, 2), Stopped(), said(5, 1)}));
    // PictureFile takes the object first and the colour second, the reverse of Picture. The last
    // question, colour 5 and object 1, is therefore written 1, 5.
    EXPECT_EQ(screen->Image1->pictureFile(), Modulo1::PictureFile(1, 5));
}

TEST_P(EachListeningScreen, MouthRightAfterNextButtonRepeatsTheNewSentence) {
    ListeningScreen* screen = openExercise(GetParam(), 2, 2);
    Random::Feed(Picture(10, 4));
    click(screen->Command1);
    // Drops the stop and the sentence of the next button, which leaves only what the mouth causes.
    speech.clear();

    click(screen->Bocca);

    ASSERT_EQ(speech.events().size(), 2u);
    EXPECT_EQ(speech.events()[0], Stopped());
    EXPECT_EQ(speech.events()[1].text,
              GetParam() == 1 ? Sentences::ObjectSentence(4) : Sentences::ColourSentence(10, 4));
}

TEST_P(EachListeningScreen, ClickOnThePictureDoesNothing) {
    ListeningScreen* screen = openExercise(GetParam(), 8, 5);
    const QString picture = screen->Image1->pictureFile();

    Random::Feed({kUntouched});
    click(screen->Image1);

    EXPECT_TRUE(speech.events().empty());
    EXPECT_TRUE(NothingDrawn());
    EXPECT_EQ(screen->Image1->pictureFile(), picture);
    EXPECT_TRUE(screen->Command1->isEnabled());
}

TEST_P(EachListeningScreen, ReturnFromVoiceScreenShowsANewPictureAndKeepsNextEnabled) {
    ListeningScreen* screen = openExercise(GetParam(), 8, 5);
    choose(screen->mnuImposta);
    auto* voiceScreen = dynamic_cast<FormImposta*>(Navigator::Loaded(ScreenId::FormImposta));
    ASSERT_NE(voiceScreen, nullptr);

    // Fed while the voice screen is open, because closing it activates the exercise again, and
    // that draws a new question.
    Random::Feed(Picture(11, 3));
    click(voiceScreen->BottoneEsci);
    settle();

    EXPECT_EQ(screen->Image1->pictureFile(), Modulo1::PictureFile(3, 11));
    EXPECT_TRUE(screen->Command1->isEnabled());
    // The title, ".", then the new picture's sentence.
    const QStringList said = spoken();
    // Guards the access to the last but one phrase below.
    ASSERT_GE(said.size(), 3);
    EXPECT_EQ(said[said.size() - 2], QStringLiteral("."));
    EXPECT_EQ(said.last(),
              GetParam() == 1 ? Sentences::ObjectSentence(3) : Sentences::ColourSentence(11, 3));
}

INSTANTIATE_TEST_SUITE_P(Exercises1And4, EachListeningScreen, ::testing::Values(1, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Gives readable test names, Form1 and Form4, in place of plain
                             // indexes.
                             return "Form" + std::to_string(info.param);
                         });

}  // namespace
