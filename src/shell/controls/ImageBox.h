#pragma once

#include <QPixmap>

#include "shell/controls/Label.h"

// An image control that stretches its picture to its size. It takes the
// mouse as a label does, with no caption: a double-click raises one Click; a
// disabled one raises none. A picture that can't be read leaves the box empty.
class ImageBox : public Label {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent);

    // Loads the picture from the file now; false when it can't be read.
    bool LoadPicture(const QString& path);
    void SetPicture(const QPixmap& picture);
    QString pictureFile() const { return file_; }
    bool hasPicture() const { return !picture_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QString file_;
};
