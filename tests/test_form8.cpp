/*
 * Tests the Form8 screen, where three words are dragged onto targets under the pictures they name.
 * Fed numbers fix the question; a simulated drag sends the press to the word and the enter and
 * drop events to the target, and the tests then read captions, enabled states, speech, score
 * labels and the counters in Modulo1. A word belongs to the target with the same index, wherever
 * its label stands. The third right drop completes a question and enables the next button, which
 * locks again once it has drawn the following question.
 */
#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QTest>
#include <array>
#include <ostream>
#include <set>

#include "exercises/Form8.h"
#include "shell/Modulo1.h"
#include "shell/Random.h"
#include "shell/controls/ARGradient.h"
#include "shell/controls/CommandButton.h"
#include "shell/controls/DragLabel.h"
#include "shell/controls/DropLabel.h"
#include "shell/controls/ImageBox.h"
#include "shell/controls/Label.h"
#include "shell/screens/Desktop.h"
#include "shell/screens/FormImposta.h"
#include "shell/speech/Bocca.h"
#include "support/QtPrinters.h"
#include "support/ScreenFixture.h"
#include "support/ShownPicture.h"

namespace {

using Events = std::vector<SpeechEvent>;

const QString kTitle = QStringLiteral("exercise 8. combine the words to the sketches.");
const QString kNoRepeat = QStringLiteral("No! repeat!");

// A number no question draws by chance: it shows whether a step drew.

double Order(int number) { return Random::ForDraw1(number + 1, 6); }

// The numbers of a question of one colour on three objects: the objects as
// drawn, re-draws included, then the two word orders (the second stands).
std::vector<double> OneColour(int colour, std::vector<int> objects, int order, int firstOrder = 5) {
    // OneColour(7, {3, 1, 5}, 4) gives seven numbers in the sequence the form takes them: kind 1
    // of 2, colour 7 of 12, objects 3, 1 and 5, then order 5 and order 4. A number missing or out
    // of place would shift the draws behind it.
    std::vector<double> numbers{Random::ForDraw1(1, 2), Random::ForDraw1(colour, 12)};
    for (int object : objects) numbers.push_back(Random::ForDraw1(object, 5));
    numbers.push_back(Order(firstOrder));
    numbers.push_back(Order(order));
    return numbers;
}

// A question of one object in three colours, the colours as drawn.
std::vector<double> OneObject(int object, std::vector<int> colours, int order, int firstOrder = 5) {
    // Here the first colour comes before the object and the other colours after it. The list must
    // hold at least one colour, because colours[0] is read unchecked.
    std::vector<double> numbers{Random::ForDraw1(2, 2), Random::ForDraw1(colours[0], 12),
                                Random::ForDraw1(object, 5)};
    for (std::size_t k = 1; k < colours.size(); ++k) {
        numbers.push_back(Random::ForDraw1(colours[k], 12));
    }
    numbers.push_back(Order(firstOrder));
    numbers.push_back(Order(order));
    return numbers;
}

// Red pencil, red box, red book, the words in this order.
std::vector<double> RedThree(int order) { return OneColour(1, {1, 2, 3}, order); }

const QString kPencil = QStringLiteral(" red  pencil");
const QString kBox = QStringLiteral(" red  box");
const QString kBook = QStringLiteral(" red  book");

// For each order number, the word standing under targets 0, 1 and 2.
constexpr int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 1, 0}, {2, 0, 1}};

class Form8Test : public ScreenFixture {
protected:
    Form8Test() { Random::Seed(3); }

    void openExercise(const std::vector<double>& question) {
        // The numbers go in before the form opens and draws. The speech log is emptied afterwards,
        // so a test sees just what its own steps say; the test of the opening speech opens the
        // form by itself for that reason.
        Random::Feed(question);
        screen = open<Form8>(ScreenId::Form8);
        speech.clear();
    }

    // The child drags word k and releases it on the widget: the press starts
    // the drag (the offscreen platform ends it at once, leaving the drag
    // object until deferred deletes run), and the widget receives what a drag
    // across it and a release on it deliver. False when no drag started or the
    // widget refused it.
    bool drag(int k, QWidget* onto) {
        DragLabel* word = screen->Label1[k];
        // Removes the drag object left by an earlier press. Otherwise findChild below could return
        // that one, and a word that starts no drag would seem to have started one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::mousePress(word, Qt::LeftButton, Qt::NoModifier, word->rect().center());
        QTest::mouseRelease(word, Qt::LeftButton, Qt::NoModifier, word->rect().center());
        const QDrag* started = word->findChild<QDrag*>();
        // A disabled word gets no mouse press and so starts no drag; this is how a placed word
        // refuses.
        if (!started) return false;
        const QPoint at = onto->rect().center();
        QDragEnterEvent enter(at, Qt::MoveAction, started->mimeData(), Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(onto, &enter);
        // A drag refused on entering gets no drop. Qt creates these events as ignored, so they
        // count as accepted when a handler has said so.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(at, Qt::MoveAction, started->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(onto, &drop);
        // True means that the target took the drop, not that the word was right: a wrong word is
        // accepted too and then counted as an error.
        return drop.isAccepted();
    }

    bool drop(int word, int target) { return drag(word, screen->Label2[target]); }

    void placeAll() {
        // A failed ASSERT leaves this helper but not the test that called it, which then goes on
        // with words still open. The three words must be unplaced and the targets enabled.
        for (int k = 0; k < 3; ++k) ASSERT_TRUE(drop(k, k));
    }

    void nextQuestion(const std::vector<double>& question) {
        Random::Feed(question);
        click(screen->Command1);
    }

    void returnFromVoiceScreen(const std::vector<double>& question) {
        ScreenFixture::returnFromVoiceScreen(screen->mnuImposta, question);
    }

    // A design place as the full-screen step has scaled it, in twips.
    double ScaledLeft(int twips) const {
        // 10095 by 6495 is the design client area in twips. A client area 20190 twips wide gives
        // ratio 2 and moves 480 to 960. The trip through pixels and back rounds the result as a
        // placed widget is rounded, so it can be compared exactly with LeftOf and TopOf.
        const double ratio = Desktop::ToTwips(screen->clientArea()->width()) / 10095;
        return Desktop::ToTwips(Desktop::ToPixels(twips * ratio));
    }
    double ScaledTop(int twips) const {
        const double ratio = Desktop::ToTwips(screen->clientArea()->height()) / 6495;
        return Desktop::ToTwips(Desktop::ToPixels(twips * ratio));
    }

    // The target column (0 to 2) word k stands in, -1 for none.
    int ColumnOf(int k) const {
        for (int column = 0; column < 3; ++column) {
            // Compares x alone, since a word stands in the row below the targets. The match is
            // exact because a word takes the x of its column's target.
            if (screen->Label1[k]->x() == screen->Label2[column]->x()) return column;
        }
        return -1;
    }

    QStringList captions(const std::array<DragLabel*, 3>& words) const {
        return {words[0]->text(), words[1]->text(), words[2]->text()};
    }
    QStringList captions(const std::array<DropLabel*, 3>& targets) const {
        return {targets[0]->text(), targets[1]->text(), targets[2]->text()};
    }

    template <class Controls>
    static std::vector<bool> Enabled(const Controls& controls) {
        std::vector<bool> states;
        for (const QWidget* control : controls) states.push_back(control->isEnabled());
        return states;
    }

    Form8* screen = nullptr;
};

const std::vector<bool> kAll{true, true, true};
const std::vector<bool> kNone{false, false, false};

TEST_F(Form8Test, OpensSayingOnlyTheTitleWithEveryControlEnabled) {
    Random::Feed(RedThree(0));
    screen = open<Form8>(ScreenId::Form8);

    EXPECT_EQ(speech.events(), (Events{Stopped(), Said(kTitle)}));
    EXPECT_EQ(captions(screen->Label1), (QStringList{kPencil, kBox, kBook}));
    EXPECT_EQ(captions(screen->Label2), (QStringList{"", "", ""}));
    EXPECT_EQ(Enabled(screen->Label1), kAll);
    EXPECT_EQ(Enabled(screen->Label2), kAll);
    EXPECT_TRUE(screen->Command1->isEnabled());
    EXPECT_EQ(screen->Abbinate, 0);
    EXPECT_EQ(Modulo1::Esatti, 0);
    EXPECT_EQ(Modulo1::Errati, 0);
    EXPECT_EQ(screen->score->EtichettaEsatti->text(), QStringLiteral("0"));
    EXPECT_TRUE(screen->score->ComandoIconaSi->isVisible());
}

TEST_F(Form8Test, PicturesTargetsAndWordsStandOnTheirScaledDesignPlaces) {
    openExercise(RedThree(0));
    // Two lists, because the targets have no fixed offset from the pictures: 120 twips to the left
    // for the first, 90 for the second and 0 for the third.
    const int pictureLefts[3] = {480, 3600, 6720};
    const int targetLefts[3] = {360, 3510, 6720};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Desktop::LeftOf(screen->Image1[k]), ScaledLeft(pictureLefts[k]));
        EXPECT_EQ(Desktop::TopOf(screen->Image1[k]), ScaledTop(120));
        EXPECT_EQ(Desktop::LeftOf(screen->Label2[k]), ScaledLeft(targetLefts[k]));
        EXPECT_EQ(Desktop::TopOf(screen->Label2[k]), ScaledTop(2640));
        EXPECT_EQ(Desktop::TopOf(screen->Label1[k]), ScaledTop(3480));
        EXPECT_EQ(screen->Label1[k]->width(), screen->Label2[k]->width());
        EXPECT_GT(screen->Label1[k]->height(), screen->Label2[k]->height());
        EXPECT_TRUE(screen->ARGradient1->rect().contains(screen->Label2[k]->geometry()));
        EXPECT_EQ(screen->Label1[k]->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        EXPECT_EQ(screen->Label2[k]->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    }
}

// Sposta: where the words stand for each order number.
class WordOrder : public Form8Test, public ::testing::WithParamInterface<int> {};

TEST_P(WordOrder, EachWordTakesTheLeftEdgeOfItsColumnOnlyAndIsEnabled) {
    const int order = GetParam();
    openExercise(RedThree(0));
    // Placing the words disables them, so the check for enabled words further down shows that the
    // new question enables them again.
    placeAll();
    std::vector<QRect> before;
    for (const DragLabel* word : screen->Label1) before.push_back(word->geometry());

    // The first order differs from the second for each parameter, for example 5 for order 2, so
    // words left standing by the first draw would be found in the wrong columns.
    nextQuestion(OneColour(1, {1, 2, 3}, order, (order + 3) % 6));

    for (int column = 0; column < 3; ++column) {
        // The table gives the word for a column, not the column for a word: row 3 is {1, 2, 0}, so
        // word 0 stands in column 2. Rows 4 and 5 are not in sorted order, and sorting them would
        // break the match with the form.
        const int k = kOrders[order][column];
        SCOPED_TRACE(k);
        EXPECT_EQ(ColumnOf(k), column);
        EXPECT_EQ(Desktop::LeftOf(screen->Label1[k]), Desktop::LeftOf(screen->Label2[column]));
        EXPECT_EQ(screen->Label1[k]->y(), before[k].y());
        EXPECT_EQ(screen->Label1[k]->size(), before[k].size());
    }
    EXPECT_EQ(Enabled(screen->Label1), kAll);
    // In this form Estratto1 ends up holding the order number from 0 to 5, not the colour as in
    // Form7.
    EXPECT_EQ(Modulo1::Estratto1, order);
}

// A drop is judged by the indexes of word and target, not by places. With order 3, word 0 stands
// under target 2 and is still right on target 0. The three right drops together add one to Esatti.
TEST_P(WordOrder, EveryWordIsRightOnItsOwnTargetWhereverItStands) {
    openExercise(RedThree(GetParam()));
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(drop(k, k));
        EXPECT_EQ(screen->Abbinate, k + 1);
    }
    EXPECT_EQ(captions(screen->Label2), (QStringList{kPencil, kBox, kBook}));
    EXPECT_EQ(Modulo1::Errati, 0);
    EXPECT_EQ(Modulo1::Esatti, 1);
}

INSTANTIATE_TEST_SUITE_P(SixOrders, WordOrder, ::testing::Range(0, 6));

// CaricaPalla: the numbers fed and the three pictures and words they give.
struct QuestionCase {
    const char* name;
    std::vector<double> numbers;
    std::array<ShownPicture, 3> pictures;
    std::array<const char*, 3> words;
    // The object of the first picture, then what sets the other two apart: their objects when the
    // colour is shared, their colours when the object is. Object 4 in colours 9, 2 and 11 gives 4,
    // 2, 11, so the first colour, 9, does not appear.
    std::array<int, 3> primoSecondoTerzo;
};

void PrintTo(const QuestionCase& c, std::ostream* out) { *out << c.name; }

std::string QuestionName(const ::testing::TestParamInfo<QuestionCase>& info) {
    return info.param.name;
}

class Question : public Form8Test, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(Question, ShowsThePicturesAndNamesThemDrawingNothingMore) {
    const QuestionCase& c = GetParam();
    openExercise(RedThree(0));
    placeAll();
    std::vector<double> numbers = c.numbers;
    numbers.push_back(kUntouched);
    speech.clear();

    nextQuestion(numbers);

    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(ShownIn(screen->Image1[k]).object, c.pictures[k].object);
        EXPECT_EQ(ShownIn(screen->Image1[k]).colour, c.pictures[k].colour);
        EXPECT_EQ(screen->Label1[k]->text(), QString::fromLatin1(c.words[k]));
        EXPECT_EQ(screen->Label1[k]->text(),
                  Modulo1::WordCaption(c.pictures[k].colour, c.pictures[k].object));
    }
    EXPECT_EQ(screen->Primo, c.primoSecondoTerzo[0]);
    EXPECT_EQ(screen->Secondo, c.primoSecondoTerzo[1]);
    EXPECT_EQ(screen->Terzo, c.primoSecondoTerzo[2]);
    // The four cases feed 4 as the order that stands, so a new case with another order would fail
    // here.
    EXPECT_EQ(Modulo1::Estratto1, 4);
    EXPECT_TRUE(NothingDrawn());
    EXPECT_TRUE(speech.events().empty());
}

// In OneColourRedrawsRepeatedObjects 4 stands, 4 and 4 are refused, 2 stands, 4, 2 and 2 are
// refused, and 5 stands. In the last case colour 1 and object 2 come first; then 1 and 1 are
// refused, 12 stands, 1, 12, 12 and 1 are refused, and 2 stands. Colour 2 does not clash with
// object 2, because colours are compared with colours.
INSTANTIATE_TEST_SUITE_P(
    BothKinds, Question,
    ::testing::Values(QuestionCase{"OneColourThreeObjects",
                                   OneColour(7, {3, 1, 5}, 4),
                                   {{{3, 7}, {1, 7}, {5, 7}}},
                                   {" green  book", " green  pencil", " green  car"},
                                   {3, 1, 5}},
                      QuestionCase{"OneColourRedrawsRepeatedObjects",
                                   OneColour(12, {4, 4, 4, 2, 4, 2, 2, 5}, 4),
                                   {{{4, 12}, {2, 12}, {5, 12}}},
                                   {" light blue  t-shirt", " light blue  box", " light blue  car"},
                                   {4, 2, 5}},
                      QuestionCase{"OneObjectThreeColours",
                                   OneObject(4, {9, 2, 11}, 4),
                                   {{{4, 9}, {4, 2}, {4, 11}}},
                                   {" brown  t-shirt", " yellow  t-shirt", " purple  t-shirt"},
                                   {4, 2, 11}},
                      QuestionCase{"OneObjectRedrawsFromAllTwelveColours",
                                   OneObject(2, {1, 1, 1, 12, 1, 12, 12, 1, 2}, 4),
                                   {{{2, 1}, {2, 12}, {2, 2}}},
                                   {" red  box", " light blue  box", " yellow  box"},
                                   {2, 12, 2}}),
    QuestionName);

TEST_F(Form8Test, RightDropsSpeakPlaceAndLockEachWordThenCompleteTheQuestionOnce) {
    openExercise(RedThree(0));
    // Completing the first question brings Esatti to 1, so the 2 expected at the end shows that
    // the second question added one point and not three.
    placeAll();
    nextQuestion(RedThree(4));
    EXPECT_FALSE(screen->Command1->isEnabled());

    struct Step {
        int word;
        QString caption;
        QStringList targets;
        QStringList words;
        std::vector<bool> wordsEnabled;
    };
    // Dropped in the sequence 2, 0, 1, so completion is seen to depend on how many words are
    // placed and not on which comes last. A right drop moves the caption from the word to its
    // target and disables the word.
    const Step steps[] = {
        {2, kBook, {"", "", kBook}, {kPencil, kBox, ""}, {true, true, false}},
        {0, kPencil, {kPencil, "", kBook}, {"", kBox, ""}, {false, true, false}},
        {1, kBox, {kPencil, kBox, kBook}, {"", "", ""}, kNone},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.word);
        speech.clear();
        EXPECT_TRUE(drop(step.word, step.word));
        EXPECT_EQ(speech.events(), (Events{Stopped(), Said(step.caption)}));
        EXPECT_EQ(captions(screen->Label2), step.targets);
        EXPECT_EQ(captions(screen->Label1), step.words);
        EXPECT_EQ(Enabled(screen->Label1), step.wordsEnabled);
        EXPECT_EQ(Modulo1::Errati, 0);
    }
    EXPECT_EQ(screen->Abbinate, 3);
    EXPECT_EQ(Modulo1::Esatti, 2);
    // A written count has a leading space, while the label shows a bare 0 at the start.
    EXPECT_EQ(screen->score->EtichettaEsatti->text(), QStringLiteral(" 2"));
    EXPECT_TRUE(screen->score->ComandoIconaSi->isVisible());
    EXPECT_FALSE(screen->score->ComandoIconaNo->isVisible());
    EXPECT_TRUE(screen->Command1->isEnabled());
    EXPECT_EQ(Enabled(screen->Label2), kNone);
}

TEST_F(Form8Test, FirstTwoRightDropsCountNothingAndKeepTheNextButtonLocked) {
    openExercise(RedThree(0));
    placeAll();
    nextQuestion(RedThree(2));
    speech.clear();
    // A marker in place of the real count: rewriting the label with the same 1 would otherwise go
    // unnoticed.
    screen->score->EtichettaEsatti->setText(QStringLiteral("unchanged"));

    drop(1, 1);
    drop(2, 2);

    EXPECT_EQ(Modulo1::Esatti, 1);
    EXPECT_EQ(screen->score->EtichettaEsatti->text(), QStringLiteral("unchanged"));
    EXPECT_FALSE(screen->Command1->isEnabled());
    EXPECT_EQ(Enabled(screen->Label2), kAll);
    EXPECT_EQ(speech.events(), (Events{Stopped(), Said(kBox), Stopped(), Said(kBook)}));
}

// A wrong drop: which word on which target, after which right drops.
struct WrongCase {
    const char* name;
    // Words put on their own targets first; how many there are is also the Abbinate expected after
    // the wrong drop.
    std::vector<int> placedBefore;
    int word;
    int target;
};

void PrintTo(const WrongCase& c, std::ostream* out) { *out << c.name; }

std::string WrongName(const ::testing::TestParamInfo<WrongCase>& info) { return info.param.name; }

class WrongDrop : public Form8Test, public ::testing::WithParamInterface<WrongCase> {};

TEST_P(WrongDrop, CountsShowsTheSadFaceQueuesNoRepeatAndChangesNothingElse) {
    const WrongCase& c = GetParam();
    openExercise(RedThree(3));
    for (int k : c.placedBefore) drop(k, k);
    const QStringList targets = captions(screen->Label2);
    const QStringList words = captions(screen->Label1);
    const std::vector<bool> enabled = Enabled(screen->Label1);
    const QRect place = screen->Label1[c.word]->geometry();
    speech.clear();

    EXPECT_TRUE(drop(c.word, c.target));

    // No stop comes before it: a wrong drop queues its message behind running speech, while a
    // right drop cuts speech off first.
    EXPECT_EQ(speech.events(), (Events{Said(kNoRepeat)}));
    EXPECT_EQ(Modulo1::Errati, 1);
    EXPECT_EQ(screen->score->EtichettaErrati->text(), QStringLiteral(" 1"));
    EXPECT_TRUE(screen->score->ComandoIconaNo->isVisible());
    EXPECT_FALSE(screen->score->ComandoIconaSi->isVisible());
    EXPECT_EQ(captions(screen->Label2), targets);
    EXPECT_EQ(captions(screen->Label1), words);
    EXPECT_EQ(Enabled(screen->Label1), enabled);
    EXPECT_EQ(screen->Label1[c.word]->geometry(), place);
    EXPECT_EQ(screen->Abbinate, static_cast<int>(c.placedBefore.size()));
    EXPECT_EQ(Modulo1::Esatti, 0);
}

// The last two cases aim at targets that already show their word. A filled target still takes a
// drop while the question is open, and the drop counts as an error.
INSTANTIATE_TEST_SUITE_P(OnAnotherTarget, WrongDrop,
                         ::testing::Values(WrongCase{"FirstWordOnSecondTarget", {}, 0, 1},
                                           WrongCase{"LastWordOnFirstTarget", {}, 2, 0},
                                           WrongCase{"OnATargetShowingItsWord", {1}, 0, 1},
                                           WrongCase{"LastOpenWordOnAFilledTarget", {0, 2}, 1, 2}),
                         WrongName);

TEST_F(Form8Test, WrongDropsQueueBehindSpeechUntilARightDropCutsThemOff) {
    openExercise(RedThree(1));
    speech.clear();

    drop(0, 2);
    drop(1, 0);
    drop(0, 1);
    EXPECT_EQ(Modulo1::Errati, 3);
    EXPECT_EQ(screen->score->EtichettaErrati->text(), QStringLiteral(" 3"));
    drop(1, 1);

    EXPECT_EQ(speech.events(),
              (Events{Said(kNoRepeat), Said(kNoRepeat), Said(kNoRepeat), Stopped(), Said(kBox)}));
}

// What the score panel shows at the moment one of the faces changes.
struct FaceChange {
    const ImageBox* face;
    bool shown;
    QString rightLabel;
    QString wrongLabel;
    bool smileVisible;
    bool nextEnabled;
    // Counts the recorded events, stops included, so 0 while a face changes means that nothing had
    // been said yet.
    int utterances;
};

// Takes a snapshot when one of the two faces is shown or hidden, which reveals the order of steps
// inside a single drop; a look after the drop would see just the end state. The screen and the
// speech log are borrowed and must outlive the watcher. Qt removes the filters when the watcher is
// destroyed.
class FaceWatcher : public QObject {
public:
    FaceWatcher(Form8* screen, const RecordingEngine& speech) : screen_(screen), speech_(speech) {
        screen->score->ComandoIconaSi->installEventFilter(this);
        screen->score->ComandoIconaNo->installEventFilter(this);
    }

    std::vector<FaceChange> changes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            const ScorePanel& score = *screen_->score;
            // The static cast holds because the constructor installs the filter on the two faces
            // and on nothing else.
            changes.push_back({static_cast<const ImageBox*>(watched), event->type() == QEvent::Show,
                               score.EtichettaEsatti->text(), score.EtichettaErrati->text(),
                               score.ComandoIconaSi->isVisible(), screen_->Command1->isEnabled(),
                               static_cast<int>(speech_.events().size())});
        }
        // False lets the event go on to the face; true would swallow it.
        return false;
    }

private:
    Form8* screen_;
    const RecordingEngine& speech_;
};

TEST_F(Form8Test, CountsAreSetBeforeTheFacesChangeAndNoRepeatComesLast) {
    openExercise(RedThree(0));
    placeAll();
    nextQuestion(RedThree(0));
    speech.clear();
    const ImageBox* smile = screen->score->ComandoIconaSi;
    const ImageBox* sad = screen->score->ComandoIconaNo;
    FaceWatcher watcher(screen, speech);

    drop(0, 1);
    drop(0, 0);
    drop(1, 1);
    drop(2, 2);

    // The wrong drop hides the smile and shows the sad face, and the third right drop does the
    // reverse, which makes four changes. The first two right drops change no face. The assertion
    // also protects the indexes below.
    ASSERT_EQ(watcher.changes.size(), 4u);
    const FaceChange& smileHidden = watcher.changes[0];
    EXPECT_EQ(smileHidden.face, smile);
    EXPECT_FALSE(smileHidden.shown);
    EXPECT_EQ(smileHidden.wrongLabel, QStringLiteral(" 1"));
    EXPECT_EQ(smileHidden.utterances, 0);
    const FaceChange& sadShown = watcher.changes[1];
    EXPECT_EQ(sadShown.face, sad);
    EXPECT_TRUE(sadShown.shown);
    EXPECT_EQ(sadShown.utterances, 0);

    const FaceChange& smileShown = watcher.changes[2];
    EXPECT_EQ(smileShown.face, smile);
    EXPECT_TRUE(smileShown.shown);
    EXPECT_EQ(smileShown.rightLabel, QStringLiteral(" 2"));
    // The next button is still locked here and when the sad face goes, so it is enabled after both
    // faces have changed.
    EXPECT_FALSE(smileShown.nextEnabled);
    const FaceChange& sadHidden = watcher.changes[3];
    EXPECT_EQ(sadHidden.face, sad);
    EXPECT_FALSE(sadHidden.shown);
    EXPECT_TRUE(sadHidden.smileVisible);
    EXPECT_FALSE(sadHidden.nextEnabled);
    EXPECT_EQ(speech.events().back(), Said(kBook));
}

TEST_F(Form8Test, PlacedWordCanNeitherBePlacedAgainNorDroppedWrongly) {
    openExercise(RedThree(0));
    drop(1, 1);
    speech.clear();

    // Both attempts end at the press, because a placed word is disabled, so no error is counted
    // even for the wrong target.
    EXPECT_FALSE(drop(1, 1));
    EXPECT_FALSE(drop(1, 0));

    EXPECT_TRUE(speech.events().empty());
    EXPECT_EQ(screen->Abbinate, 1);
    EXPECT_EQ(Modulo1::Errati, 0);
    EXPECT_EQ(captions(screen->Label2), (QStringList{"", kBox, ""}));
}

TEST_F(Form8Test, ReleasedAnywhereButOnATargetNothingHappens) {
    openExercise(RedThree(0));
    const std::vector<QWidget*> elsewhere{screen->Image1[0],
                                          screen->Image1[2],
                                          screen->Label1[1],
                                          screen->Label1[0],
                                          screen->score->PicturesattiErrati,
                                          screen->score->EtichettaErrati,
                                          screen->Bocca,
                                          screen->Command1,
                                          screen->ARGradient1};
    for (QWidget* widget : elsewhere) EXPECT_FALSE(drag(0, widget));

    // Qt hands a drop only to a widget that takes drops, or to an ancestor
    // that does: none does but the targets.
    for (QWidget* widget : screen->findChildren<QWidget*>()) {
        const bool target =
            std::find(screen->Label2.begin(), screen->Label2.end(), widget) != screen->Label2.end();
        EXPECT_EQ(widget->acceptDrops(), target) << widget->metaObject()->className();
    }
    // findChildren leaves out the screen itself, so it is checked apart.
    EXPECT_FALSE(screen->acceptDrops());
    EXPECT_TRUE(speech.events().empty());
    EXPECT_EQ(Modulo1::Errati, 0);
    EXPECT_EQ(captions(screen->Label1), (QStringList{kPencil, kBox, kBook}));
}

TEST_F(Form8Test, EachPressOfADoubleClickOnAWordDragsItAndNothingElseHappens) {
    openExercise(RedThree(0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DragLabel* word = screen->Label1[1];

    // The sequence a double-click delivers; the drags live on until deferred deletes run.
    const QPoint at = word->rect().center();
    QTest::mousePress(word, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(word, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(word, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(word, Qt::LeftButton, Qt::NoModifier, at);

    const QList<QDrag*> drags = word->findChildren<QDrag*>();
    ASSERT_EQ(drags.size(), 2);
    for (const QDrag* drag : drags) {
        // The drag data carries the label itself, which lets a target tell which word is dropped.
        // The cast gives null for any other kind of mime data.
        const auto* data = qobject_cast<const LabelMimeData*>(drag->mimeData());
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->label(), word);
    }
    EXPECT_TRUE(speech.events().empty());
    EXPECT_EQ(Modulo1::Errati, 0);
    EXPECT_EQ(Modulo1::Esatti, 0);
    EXPECT_EQ(captions(screen->Label1), (QStringList{kPencil, kBox, kBook}));
    EXPECT_TRUE(word->isEnabled());
}

TEST_F(Form8Test, NextButtonDuringTheFirstQuestionDrawsSilentlyAndCountsNothing) {
    openExercise(RedThree(0));
    // One right and one wrong drop leave a half-done question. The new question must free the
    // placed word and set Abbinate back to 0, yet keep Errati at 1.
    drop(0, 0);
    drop(1, 0);
    std::vector<double> question = OneObject(5, {6, 7, 8}, 2);
    question.push_back(kUntouched);
    speech.clear();

    nextQuestion(question);

    EXPECT_TRUE(speech.events().empty());
    EXPECT_TRUE(NothingDrawn());
    EXPECT_EQ(captions(screen->Label1), (QStringList{" blue  car", " green  car", " grey  car"}));
    EXPECT_EQ(captions(screen->Label2), (QStringList{"", "", ""}));
    EXPECT_EQ(Enabled(screen->Label1), kAll);
    EXPECT_EQ(Enabled(screen->Label2), kAll);
    EXPECT_FALSE(screen->Command1->isEnabled());
    EXPECT_EQ(screen->Abbinate, 0);
    EXPECT_EQ(Modulo1::Esatti, 0);
    EXPECT_EQ(Modulo1::Errati, 1);
}

TEST_F(Form8Test, ClickOnTheMouthDoesNothing) {
    openExercise(RedThree(0));
    drop(0, 0);
    speech.clear();
    Random::Feed({kUntouched});

    click(screen->Bocca);

    EXPECT_TRUE(speech.events().empty());
    EXPECT_TRUE(NothingDrawn());
    EXPECT_EQ(captions(screen->Label2), (QStringList{kPencil, "", ""}));
}

TEST_F(Form8Test, ReturnInTheMiddleOfAQuestionDrawsANewOneAndKeepsTheNextButton) {
    openExercise(RedThree(0));
    placeAll();
    nextQuestion(RedThree(0));
    drop(0, 0);
    drop(1, 0);

    returnFromVoiceScreen(OneColour(3, {5, 4, 2}, 1));

    EXPECT_EQ(spoken().last(), kTitle);
    EXPECT_EQ(Modulo1::Esatti, 0);
    EXPECT_EQ(Modulo1::Errati, 0);
    // The counters are back at 0, but the labels keep their old text until a count is written
    // again: 1 right from the first question, 1 wrong from word 1 on target 0.
    EXPECT_EQ(screen->score->EtichettaEsatti->text(), QStringLiteral(" 1"));
    EXPECT_EQ(screen->score->EtichettaErrati->text(), QStringLiteral(" 1"));
    EXPECT_EQ(captions(screen->Label1),
              (QStringList{" white  car", " white  t-shirt", " white  box"}));
    EXPECT_EQ(captions(screen->Label2), (QStringList{"", "", ""}));
    EXPECT_EQ(ColumnOf(2), 1);
    EXPECT_EQ(Enabled(screen->Label1), kAll);
    EXPECT_EQ(Enabled(screen->Label2), kAll);
    // The return leaves the button as it was, locked, because the question it replaced was still
    // open.
    EXPECT_FALSE(screen->Command1->isEnabled());

    placeAll();
    EXPECT_EQ(Modulo1::Esatti, 1);
    // The same text as before the drops, but now it agrees with the counter that began again at 0.
    EXPECT_EQ(screen->score->EtichettaEsatti->text(), QStringLiteral(" 1"));
}

TEST_F(Form8Test, ReturnAfterACompleteQuestionTakesNoDropUntilTheNextButton) {
    openExercise(RedThree(0));
    placeAll();
    speech.clear();

    returnFromVoiceScreen(OneColour(3, {5, 4, 2}, 0));

    EXPECT_EQ(captions(screen->Label1),
              (QStringList{" white  car", " white  t-shirt", " white  box"}));
    EXPECT_EQ(Enabled(screen->Label1), kAll);
    // The return draws new words and enables them but leaves the targets locked, as the finished
    // question left them. A drag therefore starts, and the target refuses it. The next button is
    // what opens the targets again.
    EXPECT_EQ(Enabled(screen->Label2), kNone);
    EXPECT_TRUE(screen->Command1->isEnabled());
    speech.clear();
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(drop(k, k));
        EXPECT_FALSE(drop(k, (k + 1) % 3));
    }
    EXPECT_TRUE(speech.events().empty());
    EXPECT_EQ(Modulo1::Esatti + Modulo1::Errati, 0);
    EXPECT_EQ(captions(screen->Label2), (QStringList{"", "", ""}));

    nextQuestion(RedThree(5));
    EXPECT_EQ(Enabled(screen->Label2), kAll);
    EXPECT_FALSE(screen->Command1->isEnabled());
    EXPECT_TRUE(drop(2, 2));
    EXPECT_EQ(speech.events(), (Events{Stopped(), Said(kBook)}));
}

TEST_F(Form8Test, DrawnQuestionsAreThreeDifferentPicturesNamedByTheirWords) {
    openExercise(RedThree(0));
    std::set<int> orders;
    std::set<int> kinds;
    // Ten seeds with 20 questions each give 200 questions in which the six orders and both kinds
    // have to turn up. Fixed seeds keep the result the same on each run.
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Random::Seed(seed);
        for (int question = 0; question < 20; ++question) {
            // Needed before the click, because after the first question the button stays locked
            // until the three words are placed.
            placeAll();
            click(screen->Command1);
            std::set<std::pair<int, int>> pictures;
            std::set<int> objects;
            std::set<int> colours;
            std::set<int> columns;
            for (int k = 0; k < 3; ++k) {
                const ShownPicture shown = ShownIn(screen->Image1[k]);
                pictures.insert({shown.object, shown.colour});
                objects.insert(shown.object);
                colours.insert(shown.colour);
                columns.insert(ColumnOf(k));
                EXPECT_EQ(screen->Label1[k]->text(),
                          Modulo1::WordCaption(shown.colour, shown.object));
            }
            EXPECT_EQ(pictures.size(), 3u);
            EXPECT_TRUE(objects.size() == 1 || colours.size() == 1);
            EXPECT_EQ(columns, (std::set<int>{0, 1, 2}));
            // A shared object gives 1 and a shared colour gives 3, so the set {1, 3} expected at
            // the end stands for both kinds.
            kinds.insert(static_cast<int>(objects.size()));
            orders.insert(Modulo1::Estratto1);
        }
    }
    EXPECT_EQ(orders, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(kinds, (std::set<int>{1, 3}));
}

}  // namespace
