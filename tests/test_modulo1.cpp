/*
 * Runs Main() and the helpers of Modulo1 and compares what they leave behind: files, message
 * boxes, loaded screens and the module's global variables. Those globals outlive a test, so the
 * fixtures call Reset() around their tests, and a test that starts twice resets the Navigator and
 * the module in between. Parameterised suites put leftover lock files and odd settings files in
 * front of the same start. Where a result hangs on chance, the test feeds Random chosen numbers or
 * fixes its seed first.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <map>
#include <vector>

#include "shell/Modulo1.h"
#include "shell/Random.h"
#include "shell/SingleInstance.h"
#include "shell/screens/Navigator.h"
#include "support/LockingChild.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/UserFolders.h"

using namespace Modulo1;

namespace {

// The accented letter is the single Latin-1 byte F2, so the file is compared as raw bytes; UTF-8
// would need two bytes there. The blank after the escape also ends it, as the letter e that
// follows would otherwise be read as one more hex digit.
const QByteArray kReadme =
    "Questa cartella contiene i files di impostazione dei programmi presenti nel sito "
    "www.tarvolo.example.\r\n"
    " \r\n"
    "Se qualche programma presenta problemi di funzionamento pu\xF2 essere utile cancellare il "
    "file *.ini relativo al programma in quata cartella.\r\n"
    " \r\n"
    "Non cancellare questo file.\r\n";

class MainTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        // TearDown runs before the members are destroyed, so the screens that Main() opened are
        // dealt with while folders still exists.
        Navigator::Reset();
        Reset();
    }

    UserFolders folders;
    ScriptedMessageBoxes boxes;
};

TEST_F(MainTest, FirstStartMakesFolderAndReadmeButNoSettingsFile) {
    ASSERT_FALSE(QDir(folders.settingsFolder()).exists());
    Main();

    EXPECT_EQ(folders.readFile(folders.readmePath()), kReadme);
    EXPECT_FALSE(QFile::exists(folders.settingsPath()));
    EXPECT_EQ(FileImpostazioni, folders.settingsPath());
    EXPECT_EQ(NumeroVoce, 1);
    EXPECT_EQ(Velocita, 135);
    EXPECT_EQ(TipoVoce, 0);
    EXPECT_EQ(Colori[12], " light blue ");
    EXPECT_EQ(Oggetti[4], "t-shirt");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Navigator::LoadedScreens(), std::vector<ScreenId>{ScreenId::FormAvvio});
}

TEST_F(MainTest, DeletedReadmeIsWrittenAgainIntoTheExistingFolder) {
    folders.writeSettings(" 2 \r\n 150 \r\n");
    Main();
    Navigator::Reset();
    Reset();
    // Succeeds only if the first start wrote the readme, so the second start really has a missing
    // file to replace.
    ASSERT_TRUE(QFile::remove(folders.readmePath()));

    Main();

    EXPECT_EQ(folders.readFile(folders.readmePath()), kReadme);
    EXPECT_EQ(folders.readFile(folders.settingsPath()), " 2 \r\n 150 \r\n");
    EXPECT_EQ(NumeroVoce, 2);
}

TEST_F(MainTest, ExistingReadmeIsNeverRewritten) {
    QDir().mkpath(folders.settingsFolder());
    QFile readme(folders.readmePath());
    ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
    readme.write("mine");
    readme.close();

    Main();

    EXPECT_EQ(folders.readFile(folders.readmePath()), "mine");
}

TEST_F(MainTest, SecondCopyShowsOnlyTheMessageAndTouchesNothing) {
    // A named object, so the lock stays taken until the test ends; a temporary would be gone
    // before Main() asks for the lock.
    const LockingChild running(folders.lockPath());
    ASSERT_TRUE(running.holds());

    Main();

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              QString::fromUtf8("E' già stata avviata una copia di questo programma!"));
    EXPECT_EQ(boxes.shown[0].title, "Error");
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Critical);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::Ok);
    // The second copy has to stop before it makes the folder, sets the settings path, fills the
    // word tables or opens a screen; these four checks cover one step each.
    EXPECT_FALSE(QDir(folders.settingsFolder()).exists());
    EXPECT_TRUE(FileImpostazioni.isEmpty());
    EXPECT_TRUE(Colori[1].isEmpty());
    EXPECT_TRUE(Navigator::LoadedScreens().empty());
}

TEST_F(MainTest, ACopyKilledOutrightLeavesNothingThatBlocks) {
    LockingChild crashed(folders.lockPath());
    ASSERT_TRUE(crashed.holds());
    crashed.kill();
    // The kill must leave the lock file on disk, otherwise this would only repeat an ordinary
    // first start.
    ASSERT_TRUE(QFile::exists(folders.lockPath()));

    Main();

    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Navigator::LoadedScreens(), std::vector<ScreenId>{ScreenId::FormAvvio});
}

TEST_F(MainTest, TheLockIsHeldForTheRunAndGivenBackAtOnceOnRelease) {
    Main();
    ASSERT_EQ(Navigator::LoadedScreens(), std::vector<ScreenId>{ScreenId::FormAvvio});
    EXPECT_FALSE(LockingChild(folders.lockPath()).holds());

    SingleInstance::Release();

    EXPECT_TRUE(LockingChild(folders.lockPath()).holds());
}

struct LeftoverCase {
    const char* name;
    QByteArray bytes;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of LeftoverCase;
// without it a failure message would show the raw bytes of the struct.
void PrintTo(const LeftoverCase& leftover, std::ostream* out) { *out << leftover.name; }

class LeftoverLockFileTest : public MainTest, public ::testing::WithParamInterface<LeftoverCase> {};

TEST_P(LeftoverLockFileTest, NeverBlocksTheStart) {
    QFile leftover(folders.lockPath());
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.write(GetParam().bytes);
    leftover.close();

    Main();

    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Navigator::LoadedScreens(), std::vector<ScreenId>{ScreenId::FormAvvio});
}

// Garbage passes its length of 5 because its second byte is zero, and a plain C string would end
// there after one byte.
INSTANTIATE_TEST_SUITE_P(
    Contents, LeftoverLockFileTest,
    ::testing::Values(
        LeftoverCase{"Empty", ""}, LeftoverCase{"Garbage", QByteArray("\xFF\x00\xFE\x01\x80", 5)},
        // A process number that runs nowhere, on this machine.
        LeftoverCase{"CrashedCopyHere",
                     "999999\ntarvolo\n" + QSysInfo::machineHostName().toUtf8() + "\n"},
        // A process number that this machine cannot check.
        LeftoverCase{"CopyOnAnotherMachine", "4242\ntarvolo\nanother-machine.example\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainTest, SettingsFolderThatCannotBeMadeStillStartsWithDefaults) {
    // A file where the folder should be: no user, root included, can make it.
    QDir().mkpath(QFileInfo(folders.settingsFolder()).path());
    QFile blocker(folders.settingsFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    Main();

    EXPECT_FALSE(QFile::exists(folders.readmePath()));
    EXPECT_EQ(NumeroVoce, 1);
    EXPECT_EQ(Velocita, 135);
    EXPECT_EQ(Navigator::LoadedScreens(), std::vector<ScreenId>{ScreenId::FormAvvio});
}

struct SettingsCase {
    const char* name;
    QByteArray bytes;
    // The value expected after the start, not what the file says: where the file gives no usable
    // number, this is the default 1, and 135 for the speed.
    Integer voice;
    Integer speed;
};

void PrintTo(const SettingsCase& settings, std::ostream* out) { *out << settings.name; }

class ReadSettingsTest : public MainTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(ReadSettingsTest, StartsWithTheValuesItCanRead) {
    folders.writeSettings(GetParam().bytes);
    Main();
    EXPECT_EQ(NumeroVoce, GetParam().voice);
    EXPECT_EQ(Velocita, GetParam().speed);
    EXPECT_EQ(folders.readFile(folders.settingsPath()), GetParam().bytes) << "file left untouched";
}

// Each number is judged by itself: "abc,150" keeps voice 1 but takes speed 150, and a file with
// only 4 keeps speed 135. Comma and line end both separate. There is no range check at this point,
// so -2 and 999 come through, but 70000 and -40000 do not fit in 16 bits (-32768 to 32767) and
// fall back to the defaults.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadSettingsTest,
    ::testing::Values(SettingsCase{"AsWritten",
                                   QByteArray("\x20\x33\x20\x0D\x0A\x20\x31\x36\x30\x20\x0D\x0A"),
                                   3, 160},
                      SettingsCase{"CommaOnOneLine", "3,160", 3, 160},
                      SettingsCase{"TwoLinesNoBlanks", "3\r\n160\r\n", 3, 160},
                      SettingsCase{"UnixLineEnds", "3\n160\n", 3, 160},
                      SettingsCase{"NegativeAndOutOfRange", "-2 \r\n 999 \r\n", -2, 999},
                      SettingsCase{"Empty", "", 1, 135},
                      SettingsCase{"OneNumber", " 4 \r\n", 4, 135},
                      SettingsCase{"Text", "voce\r\nveloce\r\n", 1, 135},
                      SettingsCase{"TextThenNumber", "abc,150", 1, 150},
                      SettingsCase{"BeyondSixteenBits", " 70000 \r\n -40000 \r\n", 1, 135},
                      SettingsCase{"Garbage", QByteArray("\xFF\x00\xFE\x01\x80", 5), 1, 135}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainTest, SavedSettingsAreTheExactBytesWhateverTheFileHeld) {
    // Longer than what gets saved, so a save that wrote over the start without truncating would
    // leave a tail and fail the comparison.
    folders.writeSettings("something much longer than twelve bytes\r\nand more\r\n");
    Main();
    NumeroVoce = 2;
    Velocita = 150;
    ASSERT_TRUE(SalvaImpostazioni());
    EXPECT_EQ(folders.readFile(folders.settingsPath()),
              QByteArray("\x20\x32\x20\x0D\x0A\x20\x31\x35\x30\x20\x0D\x0A"));
}

// Each number has a blank on both sides and a CR LF after it: the line for 1 takes 5 bytes and the
// line for 135 takes 7, together 12.
TEST_F(MainTest, DefaultsSaveAsTwelveBytes) {
    Main();
    ASSERT_TRUE(SalvaImpostazioni());
    EXPECT_EQ(folders.readFile(folders.settingsPath()),
              QByteArray("\x20\x31\x20\x0D\x0A\x20\x31\x33\x35\x20\x0D\x0A"));
}

TEST_F(MainTest, SaveIntoAVanishedFolderFailsAndKeepsTheValues) {
    Main();
    ASSERT_TRUE(QDir(folders.settingsFolder()).removeRecursively());
    // A plain file takes the folder's place, so the save cannot succeed by making the folder
    // again.
    QFile blocker(folders.settingsFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    NumeroVoce = 5;

    EXPECT_FALSE(SalvaImpostazioni());
    EXPECT_EQ(NumeroVoce, 5);
}

TEST(EsisteFile, TrueForAFileOnlyNotForAFolder) {
    UserFolders folders;
    folders.writeSettings("x");
    EXPECT_TRUE(EsisteFile(folders.settingsPath()));
    // writeSettings() has put a file into this folder, so the answer false comes from its kind and
    // not from its absence.
    EXPECT_FALSE(EsisteFile(folders.settingsFolder()));
    EXPECT_FALSE(EsisteFile(folders.settingsFolder() + "/nothing.ini"));
}

class VocabularyTest : public ::testing::Test {
protected:
    void SetUp() override { CaricaParole(); }
    void TearDown() override { Reset(); }
};

TEST_F(VocabularyTest, TablesHoldTheWordsWithTheirBlanks) {
    const char* colours[] = {" red ",   " yellow ", " white ",  " orange ",
                             " black ", " blue ",   " green ",  " grey ",
                             " brown ", " pink ",   " purple ", " light blue "};
    const char* objects[] = {"pencil", "box", "book", "t-shirt", "car"};
    // The tables count from 1 and leave entry 0 empty, so Colori[12] is compared with colours[11].
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(Colori[c], colours[c - 1]);
    for (int o = 1; o <= 5; ++o) EXPECT_EQ(Oggetti[o], objects[o - 1]);
    EXPECT_TRUE(Colori[0].isEmpty());
    EXPECT_TRUE(Oggetti[0].isEmpty());
}

// The object comes first and the colour second: PictureFile(5, 10) is object 5, the car, in colour
// 10. WordCaption() takes them the other way round.
TEST_F(VocabularyTest, PictureFileLiesInJpgBesideTheExecutable) {
    const QString folder = QCoreApplication::applicationDirPath() + "/jpg/";
    EXPECT_EQ(PictureFile(1, 1), folder + "pencil1.jpg");
    EXPECT_EQ(PictureFile(5, 10), folder + "car10.jpg");
    EXPECT_EQ(PictureFile(4, 12), folder + "t-shirt12.jpg");
}

// The colour brings its own blanks and one more goes before the object: " orange " has 8
// characters, plus 1, plus 7 for "t-shirt", makes 16.
TEST_F(VocabularyTest, WordCaptionStartsWithABlankAndHasTwoBeforeTheObject) {
    EXPECT_EQ(WordCaption(4, 4), " orange  t-shirt");
    EXPECT_EQ(WordCaption(4, 4).size(), 16);
    EXPECT_EQ(WordCaption(12, 2), " light blue  box");
    EXPECT_EQ(WordCaption(12, 2).size(), 16);
}

TEST(CounterText, SignPositionThenDigits) {
    EXPECT_EQ(CounterText(0), " 0");
    EXPECT_EQ(CounterText(1), " 1");
    EXPECT_EQ(CounterText(25), " 25");
    EXPECT_EQ(CounterText(32767), " 32767");
    EXPECT_EQ(CounterText(-3), "-3");
}

TEST(ScegliComplimento, EachDrawPicksItsPhrase) {
    const char* phrases[] = {"okey!!",  "congratulations!!",  "welldone!!", "very good!!",
                             "super!!", "fantastic!!",        "splendid!!", "wonderful!!",
                             "great!!", "you are fantastic!!"};
    for (int x = 1; x <= 10; ++x) {
        Random::Feed({Random::ForDraw1(x, 10)});
        ScegliComplimento();
        EXPECT_EQ(Complimento, phrases[x - 1]) << x;
    }
    // One feed serves both calls, one number each. 0.0 is the lowest number and picks phrase 1;
    // 0.9999999 times 10 is just under 10 and picks phrase 10.
    Random::Feed({0.0, 0.9999999});
    ScegliComplimento();
    EXPECT_EQ(Complimento, "okey!!");
    ScegliComplimento();
    EXPECT_EQ(Complimento, "you are fantastic!!");
}

TEST(ScegliComplimento, PicksEveryPhraseAboutEquallyOften) {
    // The fixed seed makes the counts repeatable. An even choice expects 20000 / 10 = 2000 of each
    // phrase with a standard deviation of about 42, so a margin of 200 leaves ample room.
    Random::Seed(20261231);
    std::map<QString, int> counts;
    for (int i = 0; i < 20000; ++i) {
        ScegliComplimento();
        ++counts[Complimento];
    }
    // A phrase that never came up has no entry in the map, so the loop below could not notice it.
    ASSERT_EQ(counts.size(), 10u);
    for (const auto& [phrase, count] : counts) {
        EXPECT_NEAR(count, 2000, 200) << phrase.toStdString();
    }
}

TEST(MostraInformazioni, FourLinesInAnInformationBox) {
    ScriptedMessageBoxes boxes;
    MostraInformazioni();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              "Team Tarvolo  \r\n ----------------------- \r\nhttp://www.tarvolo.example\r\n"
              "mail: info@tarvolo.example");
    EXPECT_EQ(boxes.shown[0].title, "Tarvolo");
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::Ok);
}

TEST(Random, DrawsStayInTheirRanges) {
    Random::Seed(7);
    for (int i = 0; i < 10000; ++i) {
        const double r = Random::Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    // The two ends of the range: DrawFrom1(12) covers 1 to 12 and DrawFrom0(24) covers 0 to 23.
    // 0.99999999 times 24 is just under 24 and is cut to 23, which is why Rnd() has to stay below
    // 1.
    Random::Feed({0.0, 0.99999999, 0.0, 0.99999999});
    EXPECT_EQ(Random::DrawFrom1(12), 1);
    EXPECT_EQ(Random::DrawFrom1(12), 12);
    EXPECT_EQ(Random::DrawFrom0(24), 0);
    EXPECT_EQ(Random::DrawFrom0(24), 23);
}

TEST_F(MainTest, EveryStartSeedsTheGeneratorAnewFromTheClock) {
    std::vector<std::vector<double>> draws;
    for (int start = 0; start < 2; ++start) {
        // Where a start that seeded nothing, or always alike, would draw from.
        Random::Seed(42);
        Main();
        // Makes sure that this start ran through; one that stopped early at the lock would say
        // nothing about seeding.
        ASSERT_EQ(Navigator::LoadedScreens(), std::vector<ScreenId>{ScreenId::FormAvvio});
        std::vector<double> next;
        for (int k = 0; k < 4; ++k) next.push_back(Random::Rnd());
        draws.push_back(next);
        Navigator::Reset();
        Reset();
    }
    EXPECT_NE(draws[0], draws[1]);
}

}  // namespace
