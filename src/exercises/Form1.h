#pragma once

#include "exercises/ListeningScreen.h"

// Exercise 1: listen to the object's name.
class Form1 : public ListeningScreen {
    Q_OBJECT
public:
    Form1();

protected:
    QString Frase() const override;
};
