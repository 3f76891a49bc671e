#include <cstdlib>

#include "bridge_fixture.h"

namespace {

using Queries = BridgeTest;
constexpr auto loadPFrameworks = COMPONENT_DB(loadPFrameworks);

TEST_F(Queries, OfNamesMakeTheirCallsInOrderWithTheTextsReversed) {
  script.answer = {{std::nullopt, ""}};
  for (const auto& [native, name] : kNameQueries) {
    journal.calls.clear();
    EXPECT_EQ(jvm.call(native, "first", ""), 2);
    EXPECT_EQ(jvm.stringArray, script.answer.entries);
    // clang-format off
    EXPECT_EQ(journal.calls, (Calls{
        "GetStringUTFChars first", "GetStringUTFChars ", "list null 32 32",
        name + " '' 'first' null", "Size", "new[] 16 bytes", "GetpObject 0", "GetpObject 1",
        "NewStringUTF ''", "GetObjectClass String", "NewObjectArray 2",
        "NewStringUTF ''", "SetObjectArrayElement 1", "DeleteLocalRef ",
        "GetObjectClass ComponentDB", "GetFieldID stringArray", "SetObjectField stringArray",
        "delete[] #1", "~list of 2", "ReleaseStringUTFChars ", "ReleaseStringUTFChars first"}));
    // clang-format on
  }
}

TEST_F(Queries, OfFrameworksMakeTheirCallsInOrderWhateverTheResult) {
  script.answer = {{"A", std::nullopt}};
  script.result = 1;
  EXPECT_EQ(jvm.call(loadPFrameworks, "", "second"), 2);
  EXPECT_EQ(jvm.stringArray, script.answer.entries);
  EXPECT_EQ(jvm.intArray, (Ints{10, 20}));
  // clang-format off
  EXPECT_EQ(journal.calls, (Calls{
      "GetStringUTFChars ", "GetStringUTFChars second", "list of frameworks",
      "GetAllAuthorizedFrameworks 'second' '' null", "Size",
      "new[] 16 bytes", "[1]", "GetComponentName", "[2]", "GetComponentName",
      "NewStringUTF ''", "GetObjectClass String", "NewObjectArray 2",
      "NewStringUTF 'A'", "SetObjectArrayElement 0", "DeleteLocalRef A",
      "GetObjectClass ComponentDB", "GetFieldID stringArray", "SetObjectField stringArray",
      "delete[] #1",
      "new[] 8 bytes", "[1]", "GetComponentAttribute", "[2]", "GetComponentAttribute",
      "NewIntArray 2", "SetIntArrayRegion",
      "GetObjectClass ComponentDB", "GetFieldID intArray", "SetObjectField intArray",
      "delete[] #1", "~list of frameworks",
      "ReleaseStringUTFChars second", "ReleaseStringUTFChars "}));
  // clang-format on
}

TEST_F(Queries, IgnoreTheResultExceptForPrerequisites) {
  script.answer = {{"A"}};
  for (const int result : {-2, -1, 0, 1}) {
    script.result = result;
    EXPECT_EQ(jvm.call(loadPFrameworks, "first", "second"), 1) << "returning " << result;
    for (const auto& [native, name] : kNameQueries) {
      SCOPED_TRACE(name + " returning " + std::to_string(result));
      const bool refused = name == "GetAllPrereqProducts" && (result == -2 || result == 1);
      jvm.stringArray = Texts{"old"};
      EXPECT_EQ(jvm.call(native, "first", "second"), refused ? -1 : 1);
      EXPECT_EQ(jvm.stringArray, Texts{refused ? "old" : "A"});
    }
  }
}

TEST_F(Queries, AskNothingWithoutAnEnvOrAString) {
  _jstring unread;
  for (const auto native : {COMPONENT_DB(loadPOptions), loadPFrameworks}) {
    journal.calls.clear();
    EXPECT_EQ(native(nullptr, nullptr, &unread, &unread), -1);
    EXPECT_EQ(jvm.call(native, std::nullopt, "second"), -1);
    EXPECT_EQ(jvm.call(native, "first", std::nullopt), -1);
    EXPECT_EQ(journal.calls, (Calls{"GetStringUTFChars second", "ReleaseStringUTFChars second",
                                    "GetStringUTFChars first", "ReleaseStringUTFChars first"}));
  }
}

TEST_F(Queries, TakeANegativeSizeForAFailedAllocation) {
  for (const int size : {-1, -3}) {  // Each is also a code, and must not pass for a count.
    SCOPED_TRACE("size " + std::to_string(size));
    script.answer = {{}, size};
    EXPECT_EQ(jvm.call(COMPONENT_DB(loadPOptions), "first", "second"), -1);
    EXPECT_EQ(jvm.call(loadPFrameworks, "first", "second"), -3);
  }
  EXPECT_EQ(jvm.stringArray, std::nullopt);
}

using Environment = BridgeTest;

TEST_F(Environment, ReleasesTheNameBeforeItMakesTheValue) {
  setenv("QVRLM_SET", "value", 1);
  _jstring unread;
  EXPECT_EQ(COMPONENT_DB(getenv)(nullptr, nullptr, &unread), nullptr);
  EXPECT_EQ(jvm.call(COMPONENT_DB(getenv), "QVRLM_UNSET"), std::nullopt);
  EXPECT_EQ(jvm.call(COMPONENT_DB(getenv), "QVRLM_SET"), "value");
  EXPECT_EQ(journal.calls,
            (Calls{"GetStringUTFChars QVRLM_UNSET", "ReleaseStringUTFChars QVRLM_UNSET",
                   "GetStringUTFChars QVRLM_SET", "ReleaseStringUTFChars QVRLM_SET",
                   "NewStringUTF 'value'"}));
}

TEST(Marker, ReturnsOne) { EXPECT_EQ(VELQUIST_FABRIK_ZEF2_INTERNAL_QVRLMjni(), 1); }

}  // namespace
