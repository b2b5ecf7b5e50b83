/*
 * Checks the counter behind the info dialog's fade. It climbs from 0 to 255, then stops the timer.
 * After StartFadeOut it falls back to 0 and reports Close. Each leg ends on a tick count, not on
 * the opacity reached.
 */
#include "kalender/dialogs/InfoBlend.h"

#include <gtest/gtest.h>

TEST(InfoBlend, FadesInAndOutIn27TicksEachAndClosesByCountNotByOpacity)
{
    TInfoBlend blend;
    EXPECT_EQ(blend.Value(), 0);
    int ticks = 0;
    while (blend.Tick() == TInfoBlend::TStep::Continue)
        ++ticks;
    EXPECT_EQ(ticks + 1, 27); // the last tick stops the timer
    EXPECT_EQ(blend.Value(), 255);
    EXPECT_EQ(blend.Tick(), TInfoBlend::TStep::StopTimer) << "it stays opaque";

    blend.StartFadeOut();
    ticks = 0;
    TInfoBlend::TStep step;
    while ((step = blend.Tick()) == TInfoBlend::TStep::Continue)
        ++ticks;
    EXPECT_EQ(step, TInfoBlend::TStep::Close);
    EXPECT_EQ(ticks + 1, 27);
    EXPECT_EQ(blend.Value(), 0);
}

TEST(InfoBlend, FadeOutStartedHalfWayDownFromWhereItIs)
{
    TInfoBlend blend;
    for (int i = 0; i < 5; ++i)
        blend.Tick();
    // Five ticks from 0 give 50, so the fade-in climbs in steps of ten.
    EXPECT_EQ(blend.Value(), 50);
    blend.StartFadeOut();
    // Starts at 1 so the final, non-Continue tick is counted too: five Continue ticks down from 50
    // plus the closing one make six.
    int ticks = 1;
    while (blend.Tick() == TInfoBlend::TStep::Continue)
        ++ticks;
    EXPECT_EQ(ticks, 6);
}
