// Puts one row into the open configuration database: writeRow(&ResManage::setHeroRes, {.id = 1}).
#pragma once

#include <gtest/gtest.h>

#include "config/database/ResManage.h"

template <class Res>
void writeRow(int (ResManage::*set)(const Res*), typename Res::Row row) {
    const Res record(std::move(row));
    ASSERT_EQ((ResManage::getResManage()->*set)(&record), 0);
}
