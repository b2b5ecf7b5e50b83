/*
 * Declares the colour set of a styled list box: ten TColor values and the style they were last
 * filled from. Single setters route through Set and ApplyStyle refills all ten at once. Either
 * path ends in one OnChangeColors signal. The constructor starts from dsStandard.
 */
#pragma once
#include "controls/kit/KitColors.h"

#include <QObject>

enum class TDsgAlign { daLeft, daCenter, daRight };

// The colour set of a styled list box. Every change, single colour or whole style, is announced
// once through OnChangeColors so the owning list repaints.
class TListColors : public QObject {
    Q_OBJECT
public:
    explicit TListColors(QObject* parent = nullptr);

    TColor BarColor1() const { return FBarColor1; }
    TColor BarColor2() const { return FBarColor2; }
    TColor BarSelected1() const { return FBarSelected1; }
    TColor BarSelected2() const { return FBarSelected2; }
    TColor BarFocused1() const { return FBarFocused1; }
    TColor BarFocused2() const { return FBarFocused2; }
    TColor LineColor() const { return FLineColor; }
    TColor LineFocused() const { return FLineFocused; }
    TColor ModsColor1() const { return FModsColor1; }
    TColor ModsColor2() const { return FModsColor2; }

    // Each setter goes through the private Set, so every single-colour change emits the signal.
    void SetBarColor1(TColor value) { Set(FBarColor1, value); }
    void SetBarColor2(TColor value) { Set(FBarColor2, value); }
    void SetBarSelected1(TColor value) { Set(FBarSelected1, value); }
    void SetBarSelected2(TColor value) { Set(FBarSelected2, value); }
    void SetBarFocused1(TColor value) { Set(FBarFocused1, value); }
    void SetBarFocused2(TColor value) { Set(FBarFocused2, value); }
    void SetLineColor(TColor value) { Set(FLineColor, value); }
    void SetLineFocused(TColor value) { Set(FLineFocused, value); }
    void SetModsColor1(TColor value) { Set(FModsColor1, value); }
    void SetModsColor2(TColor value) { Set(FModsColor2, value); }

    // Sets all ten colours of the style and notifies once.
    void ApplyStyle(TDSGStyle style);
    // Reports the last style applied; the single setters leave it unchanged, so after one of them
    // it no longer describes every colour.
    TDSGStyle Style() const { return FStyle; }

signals:
    // Passes the changed object itself, so one slot can serve several colour sets.
    void OnChangeColors(TListColors* sender);

private:
    void Set(TColor& field, TColor value);
    void AssignStyleColors(TDSGStyle style);

    // These zero defaults are replaced by the dsStandard colours in the constructor.
    TDSGStyle FStyle = TDSGStyle::dsStandard;
    TColor FBarColor1 = 0, FBarColor2 = 0;
    TColor FBarSelected1 = 0, FBarSelected2 = 0;
    TColor FBarFocused1 = 0, FBarFocused2 = 0;
    TColor FLineColor = 0, FLineFocused = 0;
    TColor FModsColor1 = 0, FModsColor2 = 0;
};
