// Random numbers and readings of the wall clock and of the time since boot. All come from the stage's clock, so a set
// clock makes them repeatable.
#pragma once

#include <sys/time.h>

#include <cstdint>

class RZUtil {
public:
    RZUtil() = delete;

    // From 0 to 2^31 - 1. Every draw reseeds from the clock's seconds, so within one second the values repeat
    // after 23 draws. Main thread only.
    static long getRandomNum();
    // Both ends included, in either order.
    static int getRandomNumIn(int a, int b);
    static bool isHappenByRate(int percent);
    // Goes back to the first of the 23 draws, as at program start.
    static void restartRandomCycle();

    static timeval getTimeval();
    static long getTimevalS();
    static long getPastTimeS(long seconds);
    static long getTimevalMs();
    static long getPastTimeMs(long milliseconds);
    // The time since boot, which runs while no frame is drawn and which setting the device's clock does not move: for
    // what is due after a while.
    static int64_t getSinceBootS();
    static int64_t getSinceBootMs();
    // Seconds, with their fraction, since that reading of getSinceBootMs.
    static double getPastSinceBootS(int64_t sinceBootMs);
    // Seconds, with their fraction, from one reading of getSinceBootMs to another.
    static double getSecondsBetween(int64_t fromMs, int64_t toMs);

private:
    // Two neighbouring Fibonacci numbers; the first multiplies the seed.
    static int sm_sand1;
    static int sm_sand2;
};
