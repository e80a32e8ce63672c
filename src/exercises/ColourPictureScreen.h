#pragma once

#include "exercises/PictureScreen.h"

// The picture screens that name a coloured object (exercises 5, 6 and 7):
// either every picture has the named colour and shows another object, or every
// picture shows the named object in another colour. Estratto1 and Estratto2
// hold the target colour and object, Estratto3 the number that sets Image1(1)
// apart from it.
class ColourPictureScreen : public PictureScreen {
    Q_OBJECT
public:
    using PictureScreen::PictureScreen;

    void CaricaPalla() override;

protected:
    void Bocca_Click() override;
    // Image1(k) shows object o in colour c, as soon as its numbers are drawn.
    virtual void MostraFigura(int k, int object, int colour);

private:
    void EstraiDomanda();
};
