#pragma once

#include <QPixmap>
#include <QWidget>

#include "shell/controls/ClickGesture.h"

// An image control that stretches its picture to its size. A double-click
// raises one Click; a disabled one raises none. A picture that can't be read
// leaves the box empty.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent);

    // Loads the picture from the file now; false when it can't be read.
    bool LoadPicture(const QString& path);
    void SetPicture(const QPixmap& picture);
    QString pictureFile() const { return file_; }
    bool hasPicture() const { return !picture_.isNull(); }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickGesture click_;
    QPixmap picture_;
    QString file_;
};
