/*
 * Builds a screen object from its ScreenId, so that code holding only an id can open a screen
 * without including its class. The switch pairs each id with one class, and every call allocates a
 * fresh object with new and hands it back as a plain ScreenBase pointer.
 */
#include "ScreenFactory.h"

#include "exercises/Form1.h"
#include "exercises/Form10.h"
#include "exercises/Form2.h"
#include "exercises/Form3.h"
#include "exercises/Form4.h"
#include "exercises/Form5.h"
#include "exercises/Form6.h"
#include "exercises/Form7.h"
#include "exercises/Form8.h"
#include "exercises/Form9.h"
#include "exercises/FormMemory.h"
#include "shell/screens/FormAvvio.h"
#include "shell/screens/FormImposta.h"
#include "shell/screens/FormMenu.h"

// The switch has no default, so an id added to ScreenId without a case here gives the caller a
// null pointer.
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
        case ScreenId::Form5:
            return new Form5;
        case ScreenId::Form6:
            return new Form6;
        case ScreenId::Form7:
            return new Form7;
        case ScreenId::Form8:
            return new Form8;
        case ScreenId::Form9:
            return new Form9;
        case ScreenId::Form10:
            return new Form10;
        case ScreenId::FormMemory:
            return new FormMemory;
    }
    return nullptr;  // every screen is listed above
}
