// Scrambles and descrambles picture files by swapping each byte value for another. It keeps casual eyes off the
// art and protects nothing.
#pragma once

#include <cstdint>

namespace rzio {

class RZEncrypt {
public:
    RZEncrypt() = delete;

    static void simEncrypt(uint8_t* bytes, int count);
    static void simDecrypt(uint8_t* bytes, int count);
};

}  // namespace rzio
