/*
 * Joins fixed words with names from the vocabulary tables. The arguments index those tables
 * unchecked, so callers have to pass valid numbers.
 */
#include "exercises/Sentences.h"

#include "shell/Modulo1.h"

namespace Sentences {

QString ObjectSentence(int object) {
    return QStringLiteral("this is a ") + Modulo1::Oggetti[object] + QStringLiteral(".");
}

QString ColourSentence(int colour, int object) {
    constexpr int kOrange = 4;
    // Colour 4 gives "this is an ", any other "this is a ".
    const QString article = colour == kOrange ? QStringLiteral("an ") : QStringLiteral("a ");
    return QStringLiteral("this is") + QStringLiteral(" ") + article + Modulo1::Colori[colour] +
           Modulo1::Oggetti[object] + QStringLiteral(".");
}

}  // namespace Sentences
