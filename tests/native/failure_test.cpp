// Fails each JNI call and each allocation of each native in turn.

#include <algorithm>
#include <cstdlib>

#include "bridge_fixture.h"

namespace {

// What a native must come to when one call fails.
struct Outcome {
  std::string failingCall;  // How its entry in the journal starts.
  int result;
  std::string stored;  // The fields that have a new array.
};

struct Native {
  std::string name;
  std::function<int(FakeJvm&)> call;
  std::vector<Outcome> outcomes;  // In the order of the calls; the last is the one of no failure.
};

// The ways in which a store of two strings fails.
std::vector<Outcome> stringStore(const std::string& stored) {
  return {{"NewStringUTF ''", -100, stored},
          {"NewObjectArray", -100, stored},
          {"NewStringUTF", -100, stored},
          {"NewStringUTF", -100, stored},
          {"GetFieldID", -101, stored}};
}

std::vector<Outcome> intStore(const std::string& stored) {
  return {{"NewIntArray", -200, stored}, {"GetFieldID", -201, stored}};
}

std::vector<Outcome> inTurn(std::initializer_list<std::vector<Outcome>> steps) {
  std::vector<Outcome> all;
  for (const auto& step : steps) all.insert(all.end(), step.begin(), step.end());
  return all;
}

std::vector<Native> natives() {
  const Outcome conversion{"GetStringUTFChars", -1, ""};
  const Outcome allocation{"new[]", -1, ""};

  std::vector<Native> all = {
      {"loadProducts", [](FakeJvm& jvm) { return jvm.call(COMPONENT_DB(loadProducts), "here"); },
       inTurn({{conversion, allocation, allocation, allocation},
               stringStore(""),
               stringStore("names"),
               intStore("names descriptions"),
               {{"", 2, "names descriptions attributes"}}})},
      {"loadPFrameworks",
       [](FakeJvm& jvm) { return jvm.call(COMPONENT_DB(loadPFrameworks), "first", "second"); },
       inTurn({{conversion, conversion, {"new[]", -3, ""}},
               stringStore(""),
               {{"new[]", -4, "names"}},
               intStore("names"),
               {{"", 2, "names attributes"}}})},
      {"getenv, with -1 for null",
       [](FakeJvm& jvm) { return jvm.call(COMPONENT_DB(getenv), "QVRLM_SET") ? 0 : -1; },
       {conversion, {"NewStringUTF", -1, ""}, {"", 0, ""}}},
      {"unloadComponents",
       [](FakeJvm& jvm) { return jvm.call(COMPONENT_DB(unloadComponents)); },
       {{"", 0, ""}}},
  };
  for (const NameQuery& query : kNameQueries) {
    all.push_back(
        {query.name, [&query](FakeJvm& jvm) { return jvm.call(query.native, "first", "second"); },
         inTurn({{conversion, conversion, allocation}, stringStore(""), {{"", 2, "names"}}})});
  }
  return all;
}

std::string storedFields(const FakeJvm& jvm) {
  return std::string(jvm.stringArray ? "names" : "") + (jvm.stringArray1 ? " descriptions" : "") +
         (jvm.intArray ? " attributes" : "");
}

auto countCalls(const Journal& journal, const std::string& start) {
  return std::count_if(journal.calls.begin(), journal.calls.end(),
                       [&](const std::string& call) { return call.rfind(start, 0) == 0; });
}

TEST(Failures, GiveTheirCodeKeepLaterFieldsAndLeakNothing) {
  script = {{{"A"}}, {{"B"}}, {{"C", "D"}}};
  setenv("QVRLM_SET", "value", 1);

  for (const Native& native : natives()) {
    int failAt = 0;
    for (const Outcome& expected : native.outcomes) {
      FakeJvm jvm;
      Journal journal;
      journal.failAt = ++failAt;
      SCOPED_TRACE(native.name + ", failing call " + std::to_string(failAt));

      EXPECT_EQ(native.call(jvm), expected.result);
      EXPECT_EQ(journal.failedCall.empty(), expected.failingCall.empty());
      EXPECT_THAT(journal.failedCall, testing::StartsWith(expected.failingCall));
      EXPECT_EQ(storedFields(jvm), expected.stored);
      EXPECT_EQ(jvm.violations, Calls{});

      const int failedArrays = expected.failingCall == "new[]" ? 1 : 0;
      EXPECT_EQ(countCalls(journal, "delete[]"), countCalls(journal, "new[]") - failedArrays);
      EXPECT_EQ(countCalls(journal, "~list"), countCalls(journal, "list"));
    }
  }
}

using Failure = BridgeTest;

TEST_F(Failure, OfTheListingsFirstArrayStillTriesTheOthersAndLoadsNothing) {
  script.view10 = {{"A"}};
  journal.failAt = 2;
  EXPECT_EQ(jvm.call(COMPONENT_DB(loadProducts), "here"), -1);
  EXPECT_EQ(countCalls(journal, "new[]"), 3);
  EXPECT_EQ(countCalls(journal, "GetpObject"), 0);
}

}  // namespace
