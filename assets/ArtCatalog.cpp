/*
 * Turns an Art value into the path of its SVG under :/art/ and into the grid point where a pointer
 * made of it clicks.
 */
#include "ArtCatalog.h"

namespace ArtCatalog {

namespace {

const char* FileName(Art art) {
    switch (art) {
        case Art::OpenBox:
            return "open_box.svg";
        case Art::ArrowWhite:
            return "arrow_white.svg";
        case Art::WavingPerson:
            return "waving_person.svg";
        case Art::Tick:
            return "tick.svg";
        case Art::ArrowBlue:
            return "arrow_blue.svg";
        case Art::FaceSmile:
            return "face_smile.svg";
        case Art::FaceSad:
            return "face_sad.svg";
    }
    // Reached only by a value outside the enumeration, since the switch names every enumerator.
    return "";
}

}  // namespace

QString ResourcePath(Art art) { return QStringLiteral(":/art/") + QLatin1String(FileName(art)); }

QPoint HotSpot(Art art) {
    switch (art) {
        case Art::ArrowWhite:
            return {3, 1};
        case Art::ArrowBlue:
            return {29, 16};
        default:
            // With kGrid at 32 this is {16, 16}.
            return {kGrid / 2, kGrid / 2};
    }
}

}  // namespace ArtCatalog
