/*
 * Checks the sentences put together from the word tables in Modulo1. A case asks Sentences for an
 * object, or for a colour with its object, and compares the whole text, blanks included. The
 * tables are globals, so the SentencesTest fixture loads them before a case and resets them
 * afterwards; that is why one case can overwrite entries without spoiling the next.
 */
#include <gtest/gtest.h>

#include "exercises/Sentences.h"
#include "shell/Modulo1.h"

namespace {

class SentencesTest : public ::testing::Test {
protected:
    SentencesTest() { Modulo1::CaricaParole(); }
    ~SentencesTest() override { Modulo1::Reset(); }
};

struct ObjectCase {
    // Objects are numbered from 1, as are the colours below.
    int object;
    const char* sentence;
};

void PrintTo(const ObjectCase& c, std::ostream* out) { *out << "object " << c.object; }

class ObjectSentenceTest : public SentencesTest,
                           public ::testing::WithParamInterface<ObjectCase> {};

TEST_P(ObjectSentenceTest, NamesTheObjectAfterThisIsA) {
    EXPECT_EQ(Sentences::ObjectSentence(GetParam().object),
              QString::fromLatin1(GetParam().sentence));
}

INSTANTIATE_TEST_SUITE_P(EveryObject, ObjectSentenceTest,
                         ::testing::Values(ObjectCase{1, "this is a pencil."},
                                           ObjectCase{2, "this is a box."},
                                           ObjectCase{3, "this is a book."},
                                           ObjectCase{4, "this is a t-shirt."},
                                           ObjectCase{5, "this is a car."}));

struct ColourCase {
    int colour;
    int object;
    // The article and the colour's name, each with its own blanks.
    const char* article;
    // Holds the blanks on both sides, so the join must add none around the colour.
    const char* colourName;
    const char* objectName;
};

void PrintTo(const ColourCase& c, std::ostream* out) {
    *out << "colour " << c.colour << " object " << c.object;
}

class ColourSentenceTest : public SentencesTest,
                           public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourSentenceTest, JoinsArticleColourAndObjectWithTheirBlanks) {
    const ColourCase& c = GetParam();
    // The article ends with a blank and the colour begins with one, so two stand between them: "a
    // " + " red " + "book" gives "this is a  red book.".
    const QString expected = QStringLiteral("this is") + QStringLiteral(" ") +
                             QString::fromLatin1(c.article) + QString::fromLatin1(c.colourName) +
                             QString::fromLatin1(c.objectName) + QStringLiteral(".");
    EXPECT_EQ(Sentences::ColourSentence(c.colour, c.object), expected);
}

// Only colour 4 takes "an "; every colour's name begins and ends with a blank.
INSTANTIATE_TEST_SUITE_P(
    EveryColour, ColourSentenceTest,
    ::testing::Values(
        ColourCase{1, 3, "a ", " red ", "book"}, ColourCase{2, 1, "a ", " yellow ", "pencil"},
        ColourCase{3, 2, "a ", " white ", "box"}, ColourCase{4, 3, "an ", " orange ", "book"},
        ColourCase{4, 5, "an ", " orange ", "car"}, ColourCase{5, 4, "a ", " black ", "t-shirt"},
        ColourCase{6, 5, "a ", " blue ", "car"}, ColourCase{7, 1, "a ", " green ", "pencil"},
        ColourCase{8, 2, "a ", " grey ", "box"}, ColourCase{9, 3, "a ", " brown ", "book"},
        ColourCase{10, 4, "a ", " pink ", "t-shirt"}, ColourCase{11, 5, "a ", " purple ", "car"},
        ColourCase{12, 1, "a ", " light blue ", "pencil"}));

// Spells the results out in full, so the double blank is fixed independently of the joining done
// in the case above.
TEST_F(SentencesTest, OrangeBookIsSpelledOutBlankForBlank) {
    EXPECT_EQ(Sentences::ColourSentence(4, 3), QStringLiteral("this is an  orange book."));
    EXPECT_EQ(Sentences::ColourSentence(12, 3), QStringLiteral("this is a  light blue book."));
}

TEST_F(SentencesTest, SentencesAreBuiltFromTheTablesAsTheyStandNow) {
    // The number is used as the index itself: entry 2 is the object that was "box", and entry 4
    // the colour that was orange. A sentence prepared when the tables were loaded would still show
    // the old words.
    Modulo1::Oggetti[2] = QStringLiteral("kite");
    Modulo1::Colori[4] = QStringLiteral(" amber ");
    EXPECT_EQ(Sentences::ObjectSentence(2), QStringLiteral("this is a kite."));
    EXPECT_EQ(Sentences::ColourSentence(4, 2), QStringLiteral("this is an  amber kite."));
}

}  // namespace
