#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // No test may need a display or a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
