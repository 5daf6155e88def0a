// Tells which table an id belongs to. Where ranges overlap, the one with the smallest record id wins.
#pragma once

#include "config/pool/ResIdCfg.h"
#include "config/pool/ResPoolTemplate.h"

class ResIdCfgPool : public ResPoolTemplate<ResIdCfg> {
public:
    using ResPoolTemplate::ResPoolTemplate;

    // kResNone for an id in no range.
    ResItemType getResType(uint32_t id) const;
    DropItemType getDropType(uint32_t id) const;

private:
    const ResIdCfg* findRange(uint32_t id) const;
};
