#pragma once

#include "exercises/ListeningScreen.h"

// Exercise 4: listen to the colour and the object.
class Form4 : public ListeningScreen {
    Q_OBJECT
public:
    Form4();

protected:
    QString Frase() const override;
};
