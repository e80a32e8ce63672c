#pragma once

#include <QPoint>

class ImageBox;
class Label;
class QWidget;
class ScreenBase;

// `PicturesattiErrati`: the white panel with the two faces and the counts of
// right answers and mistakes.
struct ScorePanel {
    // Builds the panel at `place` (twips) inside `parent`, its controls joining
    // the screen's collection.
    ScorePanel(ScreenBase& screen, QWidget* parent, QPoint place);

    QWidget* PicturesattiErrati;
    ImageBox* ComandoIconaSi;
    ImageBox* ComandoIconaNo;
    Label* LabelEst;
    Label* EtichettaEsatti;
    Label* LabelErt;
    Label* EtichettaErrati;

    // Exactly one face shows: the smile after a right answer, else the sad one.
    void ShowSmile();
    void ShowSad();
};
