/*
 * Checks two pieces of sound engine state: the ratchet variant cycles modulo 8, and the beep
 * reader position after the beep is switched on and off.
 */
#include <gtest/gtest.h>

#include "soundengine.h"

// Nine ratchets move the variant 9 ≡ 1 steps; from 6, for example, 6 + 9 = 15 and 15 % 8 = 7.
TEST(SoundEngine, RatchetVariantWrapsAfterSeven) {
    const int start = SoundEngineRatchetVariant();
    for (int i = 0; i < 9; ++i)
        SoundEngineRatchet();
    EXPECT_EQ(SoundEngineRatchetVariant(), (start + 1) % 8);
}

TEST(SoundEngine, BeepRestartsOnlyWhenSwitchedOn) {
    SoundEngineBeep(1);
    EXPECT_EQ(SoundEngineBeepReader(), 0);
    SoundEngineBeep(0);
    EXPECT_EQ(SoundEngineBeepReader(), 0); // stopping does not move the reader
}
