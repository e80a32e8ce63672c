/*
 * Tests the memory game screen by building it or opening it, clicking what lies topmost at a
 * card's place and comparing widgets, counter, speech and message boxes. A shared fixture feeds
 * chosen numbers to the random source before the screen opens, so that each test knows which card
 * lies on which slot. Most tests then turn two cards and call the timer handler directly instead
 * of waiting; one group runs the real timer against a clock. Cards are numbered 0 to 23
 * throughout, and card i from 0 to 11 pairs with card i + 12.
 */
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <ostream>
#include <thread>

#include "exercises/FormMemory.h"
#include "shell/Modulo1.h"
#include "shell/Random.h"
#include "shell/controls/ARGradient.h"
#include "shell/controls/CommandButton.h"
#include "shell/controls/ImageBox.h"
#include "shell/controls/Label.h"
#include "shell/screens/Desktop.h"
#include "shell/screens/FormMenu.h"
#include "shell/speech/Bocca.h"
#include "support/QtPrinters.h"
#include "support/RealMouse.h"
#include "support/ScreenFixture.h"

namespace {

using Events = std::vector<SpeechEvent>;

// Sizes and places are in twips, as on the unscaled form. The scaled helpers below divide the
// client area by these two numbers to get the horizontal and vertical ratios.
constexpr int kDesignWidth = 9180;
constexpr int kDesignHeight = 6465;
// Columns lie 1320 twips apart. Only the first two entries set the scaled step; the design test
// checks all six.
constexpr int kLefts[6] = {120, 1440, 2760, 4080, 5400, 6720};
// The tops of grid rows 1 to 4 at design.
constexpr int kRows[4] = {240, 1440, 2640, 3840};

// The numbers that make the deal draw these cards, slot 0 first.
std::vector<double> Draws(const std::vector<int>& cards) {
    std::vector<double> numbers;
    // Cards count from 0 here but the draw runs from 1 to 24, hence the added one: card 23 needs
    // the number that draws 24.
    for (int card : cards) numbers.push_back(Random::ForDraw1(card + 1, 24));
    return numbers;
}

// Every draw gives card 0, so card k lands on slot k.
const std::vector<double> kInOrder = Draws(std::vector<int>(24, 0));

// The tag is read as a dynamic Qt property, so a cover without one gives an empty string and fails
// the slot comparison.
QString TagOf(const QWidget* cover) { return cover->property("Tag").toString(); }

// A design place in twips as pixels, before any scaling.
QRect DesignPixels(int left, int top, int width, int height) {
    // Each value is converted by itself. Converting a right or bottom edge and subtracting could
    // differ by a pixel from the separately converted width or height.
    return {Desktop::ToPixels(left), Desktop::ToPixels(top), Desktop::ToPixels(width),
            Desktop::ToPixels(height)};
}

// Fixture for every test here. It translates card numbers into widgets and design places into
// scaled ones, so the tests can speak of cards and slots alone.
class MemoryTest : public ScreenFixture {
protected:
    MemoryTest() { Random::Seed(3); }

    // The numbers must be fed before the screen opens, because opening it already deals.
    FormMemory* openGame(const std::vector<double>& deal) {
        Random::Feed(deal);
        form = open<FormMemory>(ScreenId::FormMemory);
        return form;
    }

    QWidget* face(int card) const {
        // Cards 0 to 11 are pictures and 12 to 23 are words, so card 15 is Label1[3], the partner
        // of Image1[3]. The cast gives both branches of the conditional one common pointer type.
        return card < 12 ? static_cast<QWidget*>(form->Image1[card]) : form->Label1[card - 12];
    }

    // What the child hits clicking the middle of a card: its cover while it is
    // face down, its face once it is up.
    QWidget* topmostAt(int card) const {
        // childAt skips hidden widgets, so once the cover is hidden the same point yields the face
        // below it. The face's geometry is relative to its parent, which is why the search starts
        // at ARGradient1.
        return form->ARGradient1->childAt(face(card)->geometry().center());
    }
    // The target is looked up afresh for each click, so turning a card that is already up clicks
    // its face and not its hidden cover.
    void turn(int card) { click(topmostAt(card)); }

    // isVisible is true only when the parents are shown as well, so this has meaning on an opened
    // form and not on one that was merely constructed.
    bool faceDown(int card) const { return form->Label2[card]->isVisible(); }

    // A design place as the full-screen step has scaled it, in twips.
    double scaledLeft(int twips) const {
        const double ratio = Desktop::ToTwips(form->clientArea()->width()) / kDesignWidth;
        // Going through pixels and back rounds the scaled place to a whole pixel, as a placed
        // widget must be. Comparing with the unrounded product would fail at most window sizes.
        return Desktop::ToTwips(Desktop::ToPixels(twips * ratio));
    }
    double scaledTop(int twips) const {
        const double ratio = Desktop::ToTwips(form->clientArea()->height()) / kDesignHeight;
        return Desktop::ToTwips(Desktop::ToPixels(twips * ratio));
    }

    // Slot k of the grid measured from the scaled faces.
    QPointF slotPlace(int k) const {
        // The step is the difference of the first two rounded columns, and later columns are
        // multiples of it. Scaling each column separately could differ by a pixel or more by
        // column six. Slot 8, for example, is two steps from the left in the second row.
        const double step = scaledLeft(kLefts[1]) - scaledLeft(kLefts[0]);
        return {scaledLeft(kLefts[0]) + (k % 6) * step, scaledTop(kRows[k / 6])};
    }

    static QPointF PlaceOf(const QWidget* control) {
        return {Desktop::LeftOf(control), Desktop::TopOf(control)};
    }

    // Card cards[k] lies on slot k: its cover above its face, marked with k.
    void expectDealt(const std::vector<int>& cards) const {
        ASSERT_EQ(cards.size(), 24u);
        for (int k = 0; k < 24; ++k) {
            SCOPED_TRACE(k);
            const int j = cards[k];
            EXPECT_EQ(PlaceOf(form->Label2[j]), slotPlace(k));
            EXPECT_EQ(PlaceOf(face(j)), slotPlace(k));
            EXPECT_EQ(TagOf(form->Label2[j]), Modulo1::CounterText(k));
            // The cover being topmost proves two things at once: the card is face down, and its
            // cover is stacked above its face although both lie at the same place.
            EXPECT_EQ(topmostAt(j), form->Label2[j]);
        }
    }

    bool allFaceDown() const {
        for (int card = 0; card < 24; ++card) {
            if (!faceDown(card)) return false;
        }
        return true;
    }

    // Set only by openGame, so it stays null in tests that construct a form themselves or open the
    // game through the menu.
    FormMemory* form = nullptr;
};

// The form is constructed but not opened, so nothing has been scaled or dealt yet. All 24 covers
// still share one place below the grid, and the counter shows its design text, which differs in
// case and spacing from the running one.
TEST_F(MemoryTest, DesignPutsTheFacesInTheGridAndEveryCoverOnOnePile) {
    FormMemory design;

    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const int left = kLefts[i % 6];
        EXPECT_EQ(design.Image1[i]->geometry(), DesignPixels(left, kRows[i / 6], 1215, 1095));
        EXPECT_EQ(design.Label1[i]->geometry(), DesignPixels(left, kRows[2 + i / 6], 1215, 1095));
    }
    for (const Label* cover : design.Label2) {
        EXPECT_EQ(cover->geometry(), DesignPixels(120, 5160, 1215, 1095));
        EXPECT_TRUE(cover->text().isEmpty());
    }
    EXPECT_EQ(design.Label3->text(), QStringLiteral("Times = 0"));
    EXPECT_EQ(design.Label3->geometry(), DesignPixels(1800, 5400, 2295, 615));
    EXPECT_EQ(design.Command1->text(), QStringLiteral("NEW"));
    EXPECT_EQ(design.Command1->geometry(), DesignPixels(5400, 5400, 2055, 735));
    EXPECT_TRUE(design.Bocca->isHidden());
    EXPECT_EQ(design.Timer1->interval(), 1500);
    ASSERT_EQ(design.menuBar()->actions().size(), 1);
    EXPECT_EQ(design.menuBar()->actions()[0]->text(), QStringLiteral("Go back"));
}

TEST_F(MemoryTest, WordCardsShowTheirCaptionsExactlyAsStored) {
    // The spellings and the leading space of " purple t-shirt" are part of the expected data.
    // Correcting or trimming them here would make the comparison fail.
    const char* const captions[12] = {"red book",          "yellow box",      "green car",
                                      "gray pencil",       " purple t-shirt", "brown t-shirt",
                                      "green book",        "pink box",        "bleu car",
                                      "light bleu pencil", "orange book",     "black box"};
    FormMemory design;
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(design.Label1[i]->text(), QString::fromLatin1(captions[i])) << i;
    }
}

// The compiled-in picture of each picture card, with its kind and size.
struct StoredPicture {
    const char* file;
    const char* format;
    int width;
    int height;
};

// The parameter is the picture card's number, 0 to 11, which indexes both the table and Image1.
class StoredPictures : public MemoryTest, public ::testing::WithParamInterface<int> {};

// The order matters: entry i is the picture on card i, and its word is caption i of the test
// above. The format column also selects which header checks are run.
constexpr StoredPicture kStored[12] = {
    {":/memory/book_red.jpg", "jpeg", 400, 240},
    {":/memory/box_yellow.jpg", "jpeg", 294, 285},
    {":/memory/car_green.jpg", "jpeg", 400, 185},
    {":/memory/pencil_grey.bmp", "bmp", 486, 411},
    {":/memory/t-shirt_purple.jpg", "jpeg", 400, 361},
    {":/memory/t-shirt_brown.jpg", "jpeg", 400, 361},
    {":/memory/book_green.jpg", "jpeg", 400, 240},
    {":/memory/box_pink.jpg", "jpeg", 294, 285},
    {":/memory/car_blue.jpg", "jpeg", 400, 185},
    {":/memory/pencil_light_blue.jpg", "jpeg", 486, 411},
    {":/memory/book_orange.jpg", "jpeg", 400, 240},
    {":/memory/box_black.jpg", "jpeg", 294, 285},
};

// Reads an unsigned little-endian number from its highest byte down: the bytes 24 and 0 give 0 *
// 256 + 24 = 24. The cast keeps bytes above 127 from counting as negative. The caller must make
// sure that offset + size lies within the array.
int LittleEndian(const QByteArray& bytes, int offset, int size) {
    int value = 0;
    for (int k = size - 1; k >= 0; --k)
        value = value * 256 + static_cast<unsigned char>(bytes[offset + k]);
    return value;
}

// The first start-of-frame marker's kind and component count, walking the
// segments after the JFIF header.
std::pair<int, int> JpegFrame(const QByteArray& bytes) {
    // Skips the two bytes of the start-of-image marker, which has no length field.
    int at = 2;
    // The loop stops at data that is not a marker or too short to hold the component count, so
    // bytes[at + 9] below is always in range.
    while (at + 9 < bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xFF) {
        const int marker = static_cast<unsigned char>(bytes[at + 1]);
        const int length = static_cast<unsigned char>(bytes[at + 2]) * 256 +
                           static_cast<unsigned char>(bytes[at + 3]);
        // Start-of-frame markers fill C0 to CF except for these three: C4 defines Huffman tables,
        // C8 is reserved and CC defines arithmetic coding.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            return {marker, static_cast<unsigned char>(bytes[at + 9])};
        }
        // The stored length counts its own two bytes but not the two marker bytes, hence the 2.
        at += 2 + length;
    }
    return {0, 0};
}

TEST_P(StoredPictures, EachFaceShowsItsCompiledInPictureOfTheStoredKindAndSize) {
    const StoredPicture& stored = kStored[GetParam()];
    FormMemory design;
    EXPECT_EQ(design.Image1[GetParam()]->pictureFile(), QString::fromLatin1(stored.file));
    EXPECT_TRUE(design.Image1[GetParam()]->hasPicture());

    QImageReader reader(QString::fromLatin1(stored.file));
    EXPECT_EQ(reader.format(), QByteArray(stored.format));
    EXPECT_EQ(reader.size(), QSize(stored.width, stored.height));
    // The reader only tells the kind and size of the picture. The raw bytes are read as well to
    // check how it is encoded.
    QFile file(QString::fromLatin1(stored.file));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (QByteArray(stored.format) == "bmp") {
        EXPECT_EQ(bytes.left(2), QByteArray("BM"));
        EXPECT_EQ(LittleEndian(bytes, 28, 2), 24);  // bits per pixel
        EXPECT_EQ(LittleEndian(bytes, 30, 4), 0);   // no compression
    } else {
        // The identifier follows two bytes of start marker, two of segment marker and two of
        // length. The explicit size 5 includes the terminating zero byte.
        EXPECT_EQ(bytes.mid(6, 5), QByteArray("JFIF", 5));
        EXPECT_EQ(JpegFrame(bytes), std::make_pair(0xC0, 3));  // baseline, colour
    }
}

INSTANTIATE_TEST_SUITE_P(TwelvePictures, StoredPictures, ::testing::Range(0, 12));

TEST_F(MemoryTest, MainMenuButtonOpensTheGame) {
    auto* menu = open<FormMenu>(ScreenId::FormMenu);
    // Fed after the menu is open and before the click, since the click opens the game and with it
    // starts the deal.
    Random::Feed(kInOrder);

    click(menu->button(QStringLiteral("Memory")));
    settle();

    EXPECT_NE(dynamic_cast<FormMemory*>(Navigator::Loaded(ScreenId::FormMemory)), nullptr);
    // Comparing the whole list also proves that the menu is no longer loaded.
    EXPECT_EQ(Navigator::LoadedScreens(), std::vector<ScreenId>{ScreenId::FormMemory});
}

TEST_F(MemoryTest, ActivationMeasuresTheGridGreetsWithoutStopAndDealsFaceDown) {
    openGame(kInOrder);

    EXPECT_EQ(speech.events(), (Events{Said(QStringLiteral("Play  with  me."))}));
    EXPECT_EQ(form->Label3->text(), QStringLiteral("times =  0"));
    EXPECT_TRUE(allFaceDown());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->Riga1, scaledTop(240));
    EXPECT_EQ(form->Riga2, scaledTop(1440));
    EXPECT_EQ(form->Riga3, scaledTop(2640));
    EXPECT_EQ(form->Riga4, scaledTop(3840));
    EXPECT_EQ(form->Sinistra, scaledLeft(120));
    EXPECT_EQ(form->Passo, scaledLeft(1440) - scaledLeft(120));

    // A turn straight after opening shows that the game takes clicks without any further step.
    turn(0);
    EXPECT_FALSE(faceDown(0));
}

// One deal: the cards drawn, counted from 0, and the order they must end up in. The two lists
// differ wherever a draw hits a card already dealt.
struct DealCase {
    const char* name;
    std::vector<int> drawn;
    // The card that lands on each slot.
    std::vector<int> dealt;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const DealCase& c, std::ostream* out) { *out << c.name; }

// Fills up to size with rest, so only the draws that matter need writing out. A head longer than
// size would be cut off.
std::vector<int> Repeated(std::initializer_list<int> head, int rest, std::size_t size = 24) {
    std::vector<int> cards(head);
    cards.resize(size, rest);
    return cards;
}

// In the last case the second 5 passes on to 6, the second 23 to 0, and the two zeros to 1 and 2.
// The twelves then take 12 to 22, since 23 is gone. From slot 17 on they wrap past 23 and 0 to 2
// to reach 3 and 4, skip 5 and 6, and end with 7 to 11.
const DealCase kDeals[] = {
    {"EveryDrawZero", Repeated({}, 0), {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                        12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
    // After 23 comes 0.
    {"EveryDrawLast", Repeated({}, 23), {23, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                         11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
    // Dealt cards pass on to the next free one, over 23 to 0; the last slot
    // gets the one card left.
    {"CollisionsWrapAround",
     Repeated({5, 5, 23, 23, 0, 0}, 12),
     {5, 6, 23, 0, 1, 2, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 3, 4, 7, 8, 9, 10, 11}},
};

class Deal : public MemoryTest, public ::testing::WithParamInterface<DealCase> {};

TEST_P(Deal, PutsEveryCoverAndItsFaceOnItsSlotAndMarksTheSlot) {
    openGame(Draws(GetParam().drawn));
    expectDealt(GetParam().dealt);
}

// The first deal puts card k on slot k, so covers, faces and tags left over from it would show up
// in the second comparison.
TEST_P(Deal, NewDealsAgainFromTheFirstDeal) {
    openGame(kInOrder);
    Random::Feed(Draws(GetParam().drawn));

    click(form->Command1);

    expectDealt(GetParam().dealt);
}

INSTANTIATE_TEST_SUITE_P(FedNumbers, Deal, ::testing::ValuesIn(kDeals),
                         [](const auto& info) { return std::string(info.param.name); });

// Two cards turned one after the other, and whether they make a pair.
struct TurnCase {
    int first;
    int second;
    bool pair;
};

void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << c.first << " then " << c.second << (c.pair ? " (pair)" : " (no pair)");
}

class TwoCards : public MemoryTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TwoCards, WaitThenPairStaysUpAndIsPraisedOrTurnsBack) {
    const TurnCase& c = GetParam();
    openGame(kInOrder);

    turn(c.first);
    turn(c.second);
    EXPECT_FALSE(faceDown(c.first));
    EXPECT_FALSE(faceDown(c.second));
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Label3->text(), QStringLiteral("times =  0"));
    // The one event is the greeting: nothing is said about the pair until the wait is over.
    EXPECT_EQ(speech.events().size(), 1u);

    // Fed right before the handler, which draws the praise. Drawing 6 of 10 gives the
    // "fantastic!!" expected below. Misses get the number too, but must say nothing.
    Random::Feed({Random::ForDraw1(6, 10)});
    form->Timer1_Timer();

    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->Label3->text(), QStringLiteral("times =  1"));
    EXPECT_EQ(faceDown(c.first), !c.pair);
    EXPECT_EQ(faceDown(c.second), !c.pair);
    // The praise is queued behind the greeting, never over it.
    Events said{Said(QStringLiteral("Play  with  me."))};
    if (c.pair) said.push_back(Said(QStringLiteral("fantastic!!")));
    EXPECT_EQ(speech.events(), said);

    // The next card is a first card again.
    const int next = c.first == 1 ? 2 : 1;
    turn(next);
    EXPECT_FALSE(faceDown(next));
    EXPECT_FALSE(form->Timer1->isActive());
}

INSTANTIATE_TEST_SUITE_P(PictureAndOwnWord, TwoCards,
                         ::testing::Values(TurnCase{3, 15, true}, TurnCase{15, 3, true},
                                           TurnCase{0, 12, true}, TurnCase{23, 11, true},
                                           // The red book and the word "green book".
                                           TurnCase{0, 18, false}, TurnCase{6, 12, false},
                                           // Two words, two pictures.
                                           TurnCase{12, 13, false}, TurnCase{0, 6, false},
                                           TurnCase{4, 5, false}));

// Card 13 is the word of picture 1, so it misses with 2 and pairs with 1. Both turns count, which
// makes the counter 2.
TEST_F(MemoryTest, MissedCardsCanBeTurnedAgainAndThenPair) {
    openGame(kInOrder);
    turn(2);
    turn(13);
    form->Timer1_Timer();

    turn(13);
    turn(1);
    Random::Feed({Random::ForDraw1(1, 10)});
    form->Timer1_Timer();

    EXPECT_FALSE(faceDown(13));
    EXPECT_FALSE(faceDown(1));
    EXPECT_TRUE(faceDown(2));
    EXPECT_EQ(speech.spokenTexts().last(), QStringLiteral("okey!!"));
    EXPECT_EQ(form->Label3->text(), QStringLiteral("times =  2"));
}

TEST_F(MemoryTest, ClickDuringTheWaitIsIgnoredAndNotRemembered) {
    openGame(kInOrder);
    turn(0);
    turn(1);

    turn(5);
    EXPECT_TRUE(faceDown(5));

    form->Timer1_Timer();
    // Had the click during the wait been kept as a first card, 17 would end a turn.
    turn(17);
    EXPECT_FALSE(form->Timer1->isActive());
    turn(5);
    EXPECT_TRUE(form->Timer1->isActive());
    form->Timer1_Timer();
    EXPECT_FALSE(faceDown(5));
    EXPECT_FALSE(faceDown(17));
    // The greeting and one praise: the miss of 0 and 1 added nothing, and 17 with 5 made a pair.
    EXPECT_EQ(speech.events().size(), 2u);
}

TEST_F(MemoryTest, ClicksOnFacesAreIgnored) {
    openGame(kInOrder);
    turn(4);
    ASSERT_EQ(topmostAt(4), form->Image1[4]);

    turn(4);
    // Had the second click on card 4 counted as a second card, the wait would be running now.
    EXPECT_FALSE(form->Timer1->isActive());

    turn(16);
    form->Timer1_Timer();
    speech.clear();
    ASSERT_EQ(topmostAt(16), form->Label1[4]);
    turn(16);
    turn(4);
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_TRUE(speech.events().empty());
    EXPECT_EQ(form->Label3->text(), QStringLiteral("times =  1"));

    // The turn still open is the one that began after the pair.
    turn(0);
    turn(12);
    EXPECT_TRUE(form->Timer1->isActive());
}

TEST_F(MemoryTest, DoubleClickOnACoverTurnsThatOneCardAsAClickDoes) {
    openGame(kInOrder);

    RealMouse::DoubleClick(topmostAt(3));

    EXPECT_FALSE(faceDown(3));
    // PrimaGirata together with Carta1 shows that the double click left the turn half open, with
    // card 3 as its first card.
    EXPECT_TRUE(form->PrimaGirata);
    EXPECT_EQ(form->Carta1, 3);
    EXPECT_FALSE(form->Timer1->isActive());
    for (int card = 0; card < 24; ++card) {
        EXPECT_EQ(faceDown(card), card != 3) << card;
    }

    RealMouse::DoubleClick(topmostAt(15));

    EXPECT_FALSE(faceDown(15));
    EXPECT_EQ(form->Carta2, 15);
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Label3->text(), QStringLiteral("times =  0"));
}

// Where in its second of the monotonic clock the wait starts: a timer allowed
// to fire a little early would end it on the whole or half second just before
// the 1500 ms are up.
struct WaitCase {
    const char* name;
    int startMs;
};

void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }

// Sleeps until the monotonic clock, which Qt's timers use, is at this
// millisecond of its second.
void SleepUntilMillisecond(int ms) {
    using namespace std::chrono;
    const auto now = duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    // Adding 1000 before the last remainder keeps the result from 0 to 999 when the target has
    // already passed in this second: at 700 with a target of 550 it sleeps 850 ms.
    std::this_thread::sleep_for(milliseconds((ms - now.count() % 1000 + 1000) % 1000));
}

class RealTimer : public MemoryTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RealTimer, TurnsAWrongPairBackNotBeforeOneAndAHalfSeconds) {
    openGame(kInOrder);
    turn(7);
    // Longer than the 1500 ms interval, so a wait wrongly started by a single card would have
    // ended and turned it back.
    QTest::qWait(1700);
    EXPECT_FALSE(faceDown(7));
    EXPECT_EQ(form->Label3->text(), QStringLiteral("times =  0"));

    QElapsedTimer waited;
    // Stays at -1 if the timer never fires, which fails the lower limit below.
    qint64 tick = -1;
    QObject::connect(form->Timer1, &QTimer::timeout, form, [&] { tick = waited.elapsed(); });
    SleepUntilMillisecond(GetParam().startMs);
    // The clock starts before the click that starts the timer, so the measured time cannot come
    // out shorter than the timer's own.
    waited.start();
    turn(8);
    EXPECT_TRUE(QTest::qWaitFor([&] { return faceDown(7) && faceDown(8); }, 4000));
    EXPECT_GE(tick, 1500);
    EXPECT_LT(tick, 2000);
    EXPECT_EQ(form->Label3->text(), QStringLiteral("times =  1"));
    EXPECT_EQ(speech.events().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(StartingAnywhere, RealTimer,
                         ::testing::Values(WaitCase{"EndingJustAfterAWholeSecond", 550},
                                           WaitCase{"EndingJustAfterAHalfSecond", 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MemoryTest, CounterShowsEveryTurnPairOrNot) {
    openGame(kInOrder);
    const char* const shown[] = {"times =  1", "times =  2", "times =  3", "times =  4",
                                 "times =  5", "times =  6", "times =  7", "times =  8",
                                 "times =  9", "times =  10"};
    // Cards 22 and 23 are both words and are never used by the pairs, so they are face down again
    // for every even turn. Turn 3, for example, pairs card 1 with card 13.
    for (int turnNumber = 0; turnNumber < 10; ++turnNumber) {
        // Even turns miss with cards 22 and 23, odd ones find pair turnNumber / 2.
        if (turnNumber % 2 == 0) {
            turn(22);
            turn(23);
        } else {
            turn(turnNumber / 2);
            turn(turnNumber / 2 + 12);
        }
        form->Timer1_Timer();
        EXPECT_EQ(form->Label3->text(), QString::fromLatin1(shown[turnNumber]));
    }
}

TEST_F(MemoryTest, AllTwelvePairsStayUpAndOnlyNewDealsAgain) {
    openGame(kInOrder);
    for (int i = 0; i < 12; ++i) {
        turn(i + 12);
        turn(i);
        form->Timer1_Timer();
    }
    for (int card = 0; card < 24; ++card) EXPECT_FALSE(faceDown(card)) << card;
    EXPECT_EQ(form->Label3->text(), QStringLiteral("times =  12"));
    // One greeting and twelve praises.
    EXPECT_EQ(speech.events().size(), 13u);
    speech.clear();

    // Every click now lands on a face, so none may open a turn, speak or count.
    for (int card = 0; card < 24; ++card) turn(card);
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_TRUE(speech.events().empty());
    EXPECT_EQ(form->Label3->text(), QStringLiteral("times =  12"));

    Random::Feed(kInOrder);
    click(form->Command1);
    EXPECT_TRUE(allFaceDown());
    EXPECT_EQ(form->Label3->text(), QStringLiteral("times =  0"));
}

// "NEW" with one card up (1) or during the wait (2).
class NewButton : public MemoryTest, public ::testing::WithParamInterface<int> {};

TEST_P(NewButton, TurnsAllDownDealsAnewAndTakesTheNextClickAtOnce) {
    openGame(kInOrder);
    turn(3);
    turn(4);
    // This miss brings the counter to 1, so the zero expected after the click on "NEW" proves a
    // reset.
    form->Timer1_Timer();
    turn(9);
    // Card 21 is the word of picture 9, so the wait interrupted here would have ended in a pair.
    if (GetParam() == 2) turn(21);
    speech.clear();
    Random::Feed(Draws(Repeated({}, 23)));

    click(form->Command1);

    EXPECT_TRUE(allFaceDown());
    EXPECT_EQ(form->Label3->text(), QStringLiteral("times =  0"));
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_TRUE(speech.events().empty());
    expectDealt(kDeals[1].dealt);

    // A first card, then a second that starts a wait of its own.
    turn(9);
    EXPECT_FALSE(faceDown(9));
    EXPECT_FALSE(form->Timer1->isActive());
    turn(21);
    EXPECT_TRUE(form->Timer1->isActive());
}

INSTANTIATE_TEST_SUITE_P(OneCardUpOrWaiting, NewButton, ::testing::Values(1, 2),
                         [](const auto& info) {
                             return std::string(info.param == 1 ? "OneCardUp" : "DuringTheWait");
                         });

// Card 0 is left up before the question, and its partner 12 completes the turn afterwards, so
// answering no must leave the open turn untouched.
TEST_F(MemoryTest, GoBackAnsweredNoAsksWithoutStoppingTheSpeech) {
    openGame(kInOrder);
    turn(0);
    // The answer has to be set up before the menu entry is chosen, as the box is answered while
    // the choice is handled.
    boxes.answer(MessageAnswer::No);

    choose(form->mnuEsci);
    settle();

    EXPECT_EQ(speech.events(),
              (Events{Said(QStringLiteral("Play  with  me.")), Said(QStringLiteral("go back?"))}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("go back? "));
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Tarvolo"));
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Question);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(Navigator::LoadedScreens(), std::vector<ScreenId>{ScreenId::FormMemory});
    EXPECT_FALSE(faceDown(0));
    turn(12);
    EXPECT_TRUE(form->Timer1->isActive());
}

TEST_F(MemoryTest, GoBackAnsweredYesOpensTheMenuAndClosesTheGame) {
    // The form is destroyed during this test, so it is watched through a QPointer, which becomes
    // null by itself where a plain pointer would dangle.
    QPointer<FormMemory> game = openGame(kInOrder);
    speech.clear();
    boxes.answer(MessageAnswer::Yes);

    choose(game->mnuEsci);

    ASSERT_FALSE(speech.events().empty());
    // Only the first event is compared, which leaves open what is said after the question.
    EXPECT_EQ(speech.events()[0], Said(QStringLiteral("go back?")));
    EXPECT_EQ(Navigator::LoadedScreens(), std::vector<ScreenId>{ScreenId::FormMenu});
    // The game has already left the list of loaded screens here, but its destruction is checked
    // only after events have been allowed to settle.
    settle();
    EXPECT_TRUE(game.isNull());
}

}  // namespace
