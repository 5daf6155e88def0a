// Loads the pools from a database in memory that holds only what a test writes into it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/ResPool.h"
#include "config/database/ResManage.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolders.h"
#include "tests/support/WriteRow.h"

class ConfigFixture : public testing::Test {
protected:
    void SetUp() override { ResManage::init(""); }

    void TearDown() override {
        ResManage::destroy(0);
        ResPool::destroy();
    }

    TempFolders m_folders;
    CapturedLog m_log;
};
