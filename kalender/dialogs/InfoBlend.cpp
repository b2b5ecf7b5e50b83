/*
 * Advances one fade step per tick, stopping the timer after 255 when fading in and closing after
 * reaching 0 when fading out.
 */
#include "kalender/dialogs/InfoBlend.h"

#include <algorithm>

TInfoBlend::TStep TInfoBlend::Tick()
{
    if (FBlendMode == 0) {
        if (FBlendValue > 254)
            return TStep::StopTimer;
        FBlendValue = std::min(FBlendValue + 10, 255);
        return TStep::Continue;
    }
    if (FBlendValue <= 0)
        return TStep::Close;
    FBlendValue = std::max(FBlendValue - 10, 0);
    return TStep::Continue;
}
