#pragma once
#include "controls/kit/KitColors.h"

#include <QObject>

// The colour set of the ribbon tab strip. Every change, one colour or a whole style, is announced
// once through OnChangeColors so the strip relayouts and repaints.
class TZelvoRibbonTabsColors : public QObject {
    Q_OBJECT
public:
    explicit TZelvoRibbonTabsColors(QObject* parent = nullptr);

    const TRibbonTabsStyleColors& Values() const { return FColors; }
    // Copies all sixteen colours and notifies once.
    void Assign(const TRibbonTabsStyleColors& colors);
    // Sets all sixteen colours of the style and notifies once.
    void ApplyStyle(TZelvoRibbonStyle style) { Assign(RibbonTabsStyleColors(style)); }

#define ZELVO_RIBBON_COLOR(Name)                                                                   \
    TColor Name() const { return FColors.Name; }                                                   \
    void Set##Name(TColor value) { Set(FColors.Name, value); }
    ZELVO_RIBBON_COLOR(TabInactive1)
    ZELVO_RIBBON_COLOR(TabInactive2)
    ZELVO_RIBBON_COLOR(TabHover1)
    ZELVO_RIBBON_COLOR(TabHover2)
    ZELVO_RIBBON_COLOR(TabActive1)
    ZELVO_RIBBON_COLOR(TabActive2)
    ZELVO_RIBBON_COLOR(TabFrameActive)
    ZELVO_RIBBON_COLOR(TabFrameInactive)
    ZELVO_RIBBON_COLOR(TabFrameHover)
    ZELVO_RIBBON_COLOR(TabInnerFrameActive)
    ZELVO_RIBBON_COLOR(TabInnerFrameInactive)
    ZELVO_RIBBON_COLOR(TabInnerFrameHover)
    ZELVO_RIBBON_COLOR(TabInactiveFont)
    ZELVO_RIBBON_COLOR(TabActiveFont)
    ZELVO_RIBBON_COLOR(TabHoverFont)
    ZELVO_RIBBON_COLOR(TabBackColor)
#undef ZELVO_RIBBON_COLOR

signals:
    void OnChangeColors(TZelvoRibbonTabsColors* sender);

private:
    void Set(TColor& field, TColor value);

    TRibbonTabsStyleColors FColors;
};
