#pragma once

#include <QString>

// The spoken questions of the exercises, built from the vocabulary tables.
namespace Sentences {

// "this is a " and the object's name and ".".
QString ObjectSentence(int object);
// "this is", a blank, the article ("an " for orange only), the colour's name
// with its blanks, the object's name and ".".
QString ColourSentence(int colour, int object);

}  // namespace Sentences
