#pragma once
// Holds one menu colour scheme and tells the controls bound to it when it changes.
#include "controls/kit/KitColors.h"

#include <QObject>
#include <functional>
#include <vector>

using TMenuColors = KitColor::TMenuScheme;

enum class TMenuDesign { mdBLUE, mdSILVER, mdSAND, mdFLAT, mdMODERN, mdOFFICE };

const TMenuColors& MenuDesignColors(TMenuDesign design);

class TZelvoMenuDesigner : public QObject {
    Q_OBJECT
public:
    using TListener = std::function<void(TZelvoMenuDesigner*)>;

    explicit TZelvoMenuDesigner(QObject* parent = nullptr);

    TMenuDesign MenuDesign() const { return FMenuDesign; }
    void SetMenuDesign(TMenuDesign design);
    const TMenuColors& MenuColors() const { return FMenuColors; }
    void SetMenuColors(const TMenuColors& colors);

    // Listeners are kept by key; registering a key again replaces its listener, and removing a
    // key that is not there does nothing.
    void RegisterListener(const void* key, TListener listener);
    void UnregisterListener(const void* key);
    // Every listener with the designer, then OnChange.
    void Notify();

signals:
    void OnChange(TZelvoMenuDesigner* sender);

private:
    TMenuDesign FMenuDesign = TMenuDesign::mdBLUE;
    TMenuColors FMenuColors = KitColor::Menu::Blue;
    std::vector<std::pair<const void*, TListener>> FListeners;
};
