#pragma once
// The fading of the information window: opacity steps of 10 from 0 to 255 and back, one per tick.
// The window closes when the count of the fade-out is done, whatever the desktop made of the
// opacity, so closing never depends on transparency being shown.
class TInfoBlend {
public:
    enum class TStep { Continue, StopTimer, Close };

    int Mode() const { return FBlendMode; }   // 0 fading in, 1 fading out
    int Value() const { return FBlendValue; } // opacity 0 … 255
    void StartFadeOut() { FBlendMode = 1; }
    // One timer tick; the caller applies Value() as the opacity afterwards.
    TStep Tick();

private:
    int FBlendMode = 0;
    int FBlendValue = 0;
};
