// Hears every notification of the data model.
#pragma once

#include <cstdint>

class ModelListener {
public:
    // The code of a server reply or of a connection event; a result of 0 is success.
    virtual void updateForCommand(uint32_t code, uint32_t result, const void* data) = 0;

protected:
    ~ModelListener() = default;
};
