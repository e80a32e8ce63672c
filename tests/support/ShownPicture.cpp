/*
 * Recovers object and colour numbers from a loaded picture's file name, by splitting the name
 * before its digits and looking the word up in the vocabulary.
 */
#include "support/ShownPicture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "shell/Modulo1.h"
#include "shell/controls/ImageBox.h"

ShownPicture ShownIn(const ImageBox* box) {
    // The hyphen is allowed for words such as t-shirt: t-shirt12.jpg splits into t-shirt and 12.
    static const QRegularExpression name(QStringLiteral("^([a-z-]+)(\\d+)\\.jpg$"));
    const QFileInfo file(box->pictureFile());
    EXPECT_EQ(file.absolutePath(), QDir(QCoreApplication::applicationDirPath()).filePath("jpg"));
    const QRegularExpressionMatch match = name.match(file.fileName());
    if (!match.hasMatch()) {
        ADD_FAILURE() << "not a picture file: " << box->pictureFile().toStdString();
        return {};
    }
    ShownPicture picture;
    // The vocabulary is counted from 1, so an object of 0 in the result means the word was not
    // found.
    for (int object = 1; object <= 5; ++object) {
        if (Modulo1::Oggetti[object] == match.captured(1)) picture.object = object;
    }
    picture.colour = match.captured(2).toInt();
    return picture;
}
