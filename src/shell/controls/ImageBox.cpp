#include "shell/controls/ImageBox.h"

#include <QMouseEvent>
#include <QPainter>

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) {}

bool ImageBox::LoadPicture(const QString& path) {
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

void ImageBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
    click_.Press();
}

void ImageBox::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    click_.SecondPress();
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (click_.Release(event, this)) emit Click();
}
