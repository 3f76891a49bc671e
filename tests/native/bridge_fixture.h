#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fake_jvm.h"
#include "journal.h"
#include "natives.h"
#include "script.h"

using Calls = std::vector<std::string>;

// Gives each test an empty script, a JVM whose rules must hold, and a journal.
class BridgeTest : public testing::Test {
 protected:
  void SetUp() override { script = {}; }
  void TearDown() override { EXPECT_EQ(jvm.violations, Calls{}); }

  FakeJvm jvm;
  Journal journal;
};

struct NameQuery {
  decltype(&COMPONENT_DB(loadPOptions)) native;
  std::string name;  // In the catalogue library.
};

inline const NameQuery kNameQueries[] = {
    {COMPONENT_DB(loadPPrerequires), "GetAllPrereqProducts"},
    {COMPONENT_DB(loadPAuthorizes), "GetAllAuthorizedProducts"},
    {COMPONENT_DB(loadPOptions), "GetAllAuthorizedOptions"},
    {COMPONENT_DB(loadPWorkbenches), "GetAllAllowedWorkbench"},
};
