/*
 * Holds the current menu scheme and tells keyed listeners, then OnChange, after each change.
 * SetMenuDesign copies a predefined scheme; SetMenuColors replaces the colours and leaves
 * FMenuDesign as it was.
 */
#include "controls/kit/ZelvoMenuDesigner.h"

#include <algorithm>

const TMenuColors& MenuDesignColors(TMenuDesign design)
{
    switch (design) {
    case TMenuDesign::mdSILVER: return KitColor::Menu::Silver;
    case TMenuDesign::mdSAND: return KitColor::Menu::Sand;
    case TMenuDesign::mdFLAT: return KitColor::Menu::Flat;
    case TMenuDesign::mdMODERN: return KitColor::Menu::Modern;
    case TMenuDesign::mdOFFICE: return KitColor::Menu::Office;
    // mdBLUE, like any value outside the enum, falls through to the Blue scheme.
    case TMenuDesign::mdBLUE: break;
    }
    return KitColor::Menu::Blue;
}

TZelvoMenuDesigner::TZelvoMenuDesigner(QObject* parent) : QObject(parent) {}

void TZelvoMenuDesigner::SetMenuDesign(TMenuDesign design)
{
    FMenuDesign = design;
    FMenuColors = MenuDesignColors(design);
    Notify();
}

void TZelvoMenuDesigner::SetMenuColors(const TMenuColors& colors)
{
    FMenuColors = colors;
    Notify();
}

void TZelvoMenuDesigner::RegisterListener(const void* key, TListener listener)
{
    // Removing first keeps at most one entry per key; a registered-again key moves to the end of
    // the call order.
    UnregisterListener(key);
    FListeners.emplace_back(key, std::move(listener));
}

void TZelvoMenuDesigner::UnregisterListener(const void* key)
{
    FListeners.erase(std::remove_if(FListeners.begin(), FListeners.end(),
                                    [key](const auto& entry) { return entry.first == key; }),
                     FListeners.end());
}

void TZelvoMenuDesigner::Notify()
{
    // A listener may unregister itself while it is called.
    const auto listeners = FListeners;
    // A listener added during this loop waits for the next Notify; one removed during it is still
    // called this round, from the copy.
    for (const auto& entry : listeners)
        entry.second(this);
    emit OnChange(this);
}
