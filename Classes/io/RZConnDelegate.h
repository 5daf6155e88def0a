// Where connections get the buffers they receive into. Called from the network threads too.
#pragma once

#include "io/RZDataBuff.h"

#include <memory>

namespace rzio {

class RZConnDelegate {
public:
    virtual std::unique_ptr<RZDataBuff> getReuseBuff() = 0;
    virtual void recycleBuff(std::unique_ptr<RZDataBuff> buff) = 0;

protected:
    ~RZConnDelegate() = default;
};

}  // namespace rzio
