#include <climits>
#include <cstdlib>

#include "bridge_fixture.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

using Listing = BridgeTest;
constexpr auto loadProducts = COMPONENT_DB(loadProducts);

TEST_F(Listing, MakesItsCallsInOrder) {
  script.view10 = {{"A"}};
  EXPECT_EQ(jvm.call(loadProducts, "here"), 1);
  // clang-format off
  EXPECT_EQ(journal.calls, (Calls{
      "GetStringUTFChars here", "list null 100 100", "list null 100 100",
      "ReadRuntimeView 'here' 10", "Size", "ReadRuntimeView 'here' 6", "Size",
      "new[] 8 bytes", "new[] 8 bytes", "new[] 4 bytes",
      "GetpObject 0", "GetRtViewPath 'here' A", "LoadComponent A 0", "CastPtr",
      "GetDescription", "GetLicense",
      "ReleaseStringUTFChars here",
      "NewStringUTF ''", "GetObjectClass String", "NewObjectArray 1",
      "NewStringUTF 'A'", "SetObjectArrayElement 0", "DeleteLocalRef A",
      "GetObjectClass ComponentDB", "GetFieldID stringArray", "SetObjectField stringArray",
      "NewStringUTF ''", "GetObjectClass String", "NewObjectArray 1",
      "NewStringUTF 'about A'", "SetObjectArrayElement 0", "DeleteLocalRef about A",
      "GetObjectClass ComponentDB", "GetFieldID stringArray1", "SetObjectField stringArray1",
      "NewIntArray 1", "SetIntArrayRegion",
      "GetObjectClass ComponentDB", "GetFieldID intArray", "SetObjectField intArray",
      "delete[] #1", "delete[] #2", "delete[] #3", "~list of 0", "~list of 1"}));
  // clang-format on
}

TEST_F(Listing, PacksTheUsableComponentsOfBothViewsWhateverTheReadsReturn) {
  script.view10 = {{"pathless", "ZZ", "unloadable", "A"}};
  script.view6 = {{"lost", "unpackaged", "undescribed", "ZZ"}};
  for (const int result : {-1, 1}) {
    SCOPED_TRACE("reads returning " + std::to_string(result));
    script.result = result;
    EXPECT_EQ(jvm.call(loadProducts, "here"), 4);
    EXPECT_EQ(jvm.stringArray, (Texts{"ZZ", "A", "undescribed", "ZZ"}));
    EXPECT_EQ(jvm.stringArray1, (Texts{"about ZZ", "about A", std::nullopt, "about ZZ"}));
    EXPECT_EQ(jvm.intArray, (Ints{2, 1, 11, 2}));
  }
  EXPECT_THAT(journal.calls, Not(Contains(StartsWith("LoadComponent pathless"))));
}

TEST_F(Listing, PrintsTheGivenPathAndFallsBackOnTheEnvironmentThenTheCurrentFolder) {
  const struct {
    Text given;
    const char* variable;
    std::string printed, used;
  } cases[] = {
      {"100%s", "configured", "100%s", "100%s"},
      {"", "configured", "", "configured"},
      {std::nullopt, "configured", "(null)", "configured"},
      {std::nullopt, "", "(null)", ""},
      {"", nullptr, "", "."},
  };
  script.view6 = {{"A"}};
  for (const auto& [given, variable, printed, used] : cases) {
    variable ? setenv("QVRICPath", variable, 1) : unsetenv("QVRICPath");
    journal.calls.clear();
    CaptureStdout();
    jvm.call(loadProducts, given);
    EXPECT_EQ(GetCapturedStdout(), "ICPath = " + printed + "\n");
    EXPECT_THAT(journal.calls, IsSupersetOf({"ReadRuntimeView '" + used + "' 10",
                                             "GetRtViewPath '" + used + "' A"}));
  }
}

TEST_F(Listing, PrintsAndStopsIfThePathCannotBeConverted) {
  journal.failAt = 1;
  CaptureStdout();
  EXPECT_EQ(jvm.call(loadProducts, "here"), -1);
  EXPECT_EQ(GetCapturedStdout(), "ICPath = (null)\n");
  EXPECT_EQ(journal.calls, Calls{"GetStringUTFChars here"});
}

TEST_F(Listing, DoesNothingWithoutAnEnv) {
  CaptureStdout();
  EXPECT_EQ(loadProducts(nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(GetCapturedStdout(), "");
  EXPECT_EQ(journal.calls, Calls{});
}

TEST_F(Listing, CountsANegativeSizeAsNone) {
  script.view10 = {{"X"}, -1};
  script.view6 = {{"A", "B"}};
  EXPECT_EQ(jvm.call(loadProducts, "here"), 2);
  EXPECT_EQ(jvm.stringArray, (Texts{"A", "B"}));
  EXPECT_THAT(journal.calls, Contains("new[] 16 bytes"));
}

TEST_F(Listing, FailsOnSizesWhoseSumOverflows) {
  script.view10 = script.view6 = {{}, INT_MAX};
  EXPECT_EQ(jvm.call(loadProducts, "here"), -1);
  EXPECT_THAT(journal.calls, Not(Contains(StartsWith("new[]"))));
}

TEST_F(Listing, StaysWithinTheAssuredLocalReferences) {
  script.view10 = {Texts(100, "A")};
  EXPECT_EQ(jvm.call(loadProducts, "here"), 100);
  EXPECT_EQ(jvm.violations, Calls{});
}

using Unload = BridgeTest;

TEST_F(Unload, NeedsNoEnvAndIgnoresTheCataloguesResult) {
  script.result = 7;
  EXPECT_EQ(COMPONENT_DB(unloadComponents)(nullptr, nullptr), 0);
  EXPECT_EQ(journal.calls, Calls{"UnloadAllComponents"});
}

}  // namespace
