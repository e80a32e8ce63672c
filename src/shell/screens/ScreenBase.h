#pragma once

#include <QWidget>
#include <vector>

#include "shell/layout/QtResizeAdapter.h"
#include "shell/screens/Navigator.h"

class Bocca;
class QMenuBar;
class QAction;

// A place in twips at design size: left, top, width, height.
struct Twips {
    int left;
    int top;
    int width;
    int height;
};

// What every screen does alike: built borderless from its design table in
// twips, scaled to 75 percent of the display when it loads, rescaled on every
// resize, and filling the display at every activation.
class ScreenBase : public QWidget {
    Q_OBJECT
public:
    // designWidth and designHeight: the inner (client) size at design, twips.
    ScreenBase(ScreenId id, int designWidth, int designHeight);
    ~ScreenBase() override;

    ScreenId id() const { return id_; }

    // The load step, then the screen's own load.
    void Load();
    // The full-screen step, then the screen's own activation.
    void Activate();
    // Hands the saved voice and speed to this screen's speech control.
    virtual void ImpostaVoce();

    Bocca* bocca() const { return bocca_; }
    QWidget* clientArea() const { return client_; }
    QMenuBar* menuBar() const { return menuBar_; }

    // Puts a control at its design place (relative to its parent) and adds it
    // to the screen's control collection, in the order of the calls.
    template <class W>
    W* Place(W* control, const Twips& place) {
        placeWidget(control, place);
        return control;
    }

protected:
    virtual void OnLoad() {}
    virtual void OnActivate() {}

    // The menu bar, made on first use; its items join the control collection.
    QMenuBar* ensureMenuBar();
    void RegisterMenuItem(QAction* item);
    void setBocca(Bocca* bocca) { bocca_ = bocca; }

    // A close asked from outside (the window manager, a logout) while the
    // screen is loaded; by default it unloads the screen as the program's own
    // closing does.
    virtual void OnCloseRequest();

    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void placeWidget(QWidget* control, const Twips& place);
    void layoutFrame();

    ScreenId id_;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    Bocca* bocca_ = nullptr;
    std::vector<layout::ScreenItem> items_;
};
