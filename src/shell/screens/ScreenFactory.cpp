/*
 * Maps a ScreenId to a newly allocated screen in a function whose signature fits
 * Navigator::ScreenMaker.
 */
#include "shell/screens/ScreenFactory.h"

#include "exercises/Form1.h"
#include "exercises/Form2.h"
#include "exercises/Form3.h"
#include "exercises/Form4.h"
#include "shell/screens/FormAvvio.h"
#include "shell/screens/FormImposta.h"
#include "shell/screens/FormMenu.h"
#include "shell/screens/PlainScreen.h"

ScreenBase* CreateScreen(ScreenId id) {
    switch (id) {
        case ScreenId::FormAvvio:
            return new FormAvvio;
        case ScreenId::FormMenu:
            return new FormMenu;
        case ScreenId::FormImposta:
            return new FormImposta;
        case ScreenId::Form1:
            return new Form1;
        case ScreenId::Form2:
            return new Form2;
        case ScreenId::Form3:
            return new Form3;
        case ScreenId::Form4:
            return new Form4;
        default:
            // Form5 to Form10 and FormMemory end up here; they share one class, so the id is
            // passed on to keep them apart in Navigator.
            return new PlainScreen(id);
    }
}
