#pragma once

// Sends three values through compression and back, and logs them beside the originals.
class ZlibTest {
public:
    static void test();
};
