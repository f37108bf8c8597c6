/*
 * Switches between the whole window and the dial alone by hiding the registered widgets and labels
 * and giving the layout another design area to scale. setParts has to come first, or there is
 * nothing to hide.
 */
#include "clock/dialscreen.h"

#include "clock/windowlook.h"
#include "draw/twipslayout.h"

#include <QWidget>

DialScreen::DialScreen(QWidget& w, const face::Options& o) : window(w), options(o) {}

void DialScreen::setParts(std::vector<QWidget*> w, std::vector<draw::LabelItem*> l) {
    widgets = std::move(w);
    labels = std::move(l);
}

bool DialScreen::showDialOnly(bool readoutShown) {
    return showDialOnly(chosenDialOnly || options.projector, readoutShown);
}

// The dial alone, scaled to fill the window: everything else is hidden, and shown again as it
// was when the view is left.
bool DialScreen::showDialOnly(bool on, bool readoutShown) {
    // Entering twice would save the already hidden parts as hidden, and leaving would then not
    // bring them back.
    if (on == shown) return false;
    shown = on;
    if (on) {
        readoutBeforeDialOnly = readoutShown;
        shownBefore.clear();
        for (QWidget* w : widgets)
            shownBefore.push_back(!w->isHidden());
        for (draw::LabelItem* l : labels)
            shownBefore.push_back(l->Visible);
    }
    // One index runs through both lists, so they must be walked in the order they were saved,
    // widgets first and then labels.
    size_t i = 0;
    for (QWidget* w : widgets)
        w->setVisible(!on && shownBefore[i++]);
    for (draw::LabelItem* l : labels)
        l->Visible = !on && shownBefore[i++];
    draw::TwipsLayout::of(&window)->setDesign(on ? dialArea() : windowlook::kWindowArea);
    return true;
}

void DialScreen::fitDial() {
    if (shown) draw::TwipsLayout::of(&window)->setDesign(dialArea());
}

QRectF DialScreen::dialArea() const {
    return face::dialOnlyArea(options.minuteNumbers, options.timeInWords,
                              face::classroomFaceShown(options));
}
