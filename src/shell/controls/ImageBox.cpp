/*
 * Keeps one picture and stretches it over the whole box, whatever its proportions; mouse handling
 * comes from Label.
 */
#include "shell/controls/ImageBox.h"

#include <QPainter>

ImageBox::ImageBox(QWidget* parent) : Label(QString(), parent) {}

bool ImageBox::LoadPicture(const QString& path) {
    // The path is kept even when loading fails, so pictureFile() can name a file while
    // hasPicture() is false.
    file_ = path;
    picture_ = QPixmap(path);
    update();
    return !picture_.isNull();
}

void ImageBox::SetPicture(const QPixmap& picture) {
    file_.clear();
    picture_ = picture;
    update();
}

void ImageBox::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_);
}
