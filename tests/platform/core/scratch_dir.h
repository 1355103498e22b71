// A fresh, empty current directory for each test, removed afterwards, with the file layer's
// injected failures cleared around it.
#pragma once

#include <gtest/gtest.h>

#include "platform/files.h"
#include "tests/common/scratch_current_dir.h"

class ScratchDir : public ::testing::Test, protected ScratchCurrentDir {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EnterScratchDir("files"));
    files::ClearFaultPlan();
  }
  void TearDown() override {
    files::ClearFaultPlan();
    LeaveScratchDir();
  }
};
