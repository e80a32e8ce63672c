/*
 * Builds a bare screen from a gradient over the whole design size, a hidden mouth and a "Go back"
 * menu item.
 */
#include "shell/screens/PlainScreen.h"

#include <QMenuBar>

#include "shell/controls/ARGradient.h"
#include "shell/controls/VbColor.h"
#include "shell/speech/Bocca.h"

PlainScreen::PlainScreen(ScreenId id) : ScreenBase(id, 9000, 6500) {
    auto* gradient = Place(new ARGradient(VbColor(0x00C0E0FF), VbColor(0x0000FFFF), clientArea()),
                           {0, 0, 9000, 6500});
    auto* mouth = Place(new Bocca(gradient), {0, 0, 10, 10});
    mouth->hide();
    setBocca(mouth);
    QAction* back = ensureMenuBar()->addAction(QStringLiteral("Go back"));
    RegisterMenuItem(back);
    connect(back, &QAction::triggered, this, [this] {
        // Shown first, so that one screen stays loaded and Close does not end the program.
        Navigator::Show(ScreenId::FormMenu);
        Navigator::Close(this);
    });
}
