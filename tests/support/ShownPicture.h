#pragma once

class ImageBox;

// The object and colour numbers a picture box shows, read back from the
// picture file it loaded; a box without a picture file fails the test.
struct ShownPicture {
    int object = 0;
    int colour = 0;
};

ShownPicture ShownIn(const ImageBox* box);
