// The stand-in catalogue library, by itself and behind the bridge.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "fake_jvm.h"
#include "natives.h"
#include "zq5group.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class StandIn : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(mkdtemp(folder.data()), nullptr); }

  void TearDown() override {
    QVRComponent::UnloadAllComponents();
    fs::remove_all(folder);
  }

  static void write(const fs::path& catalogue, const std::string& contents) {
    fs::create_directories(catalogue);
    std::ofstream(catalogue / "catalogue.txt") << contents;
  }

  int list(const std::string& catalogue) { return jvm.call(COMPONENT_DB(loadProducts), catalogue); }

  std::string folder = fs::temp_directory_path() / "catalogue XXXXXX";
  FakeJvm jvm;
};

TEST_F(StandIn, ReportsEachMalformedLineOnceAndKeepsTheRest) {
  write(folder,
        "  option before any product\n"  // 1
        "product A\r\n"
        "\tpackaging -7  Two words \r\n"
        "  packaging 1 again\n"             // 4
        "  framework 99999999999 TooBig\n"  // 5
        "  framework 1x Suffix\n"           // 6
        "  framework 1\n"                   // 7
        "  option\n"                        // 8
        "  option a\0b\n"                   // 9
        "  colour 1 red\n"                  // 10
        "prodcut B\n"                       // 11
        "  option of B\n"
        "product A\n"  // 13
        "  option of the second A\n"
        "product CAF\xC9\n"           // 15: Latin-1
        "product \xF0\x9F\x8C\xB1\n"  // 16: beyond U+FFFF
        "product CAF\xC9 NOIR\n"      // 17: no second byte
        "product \xE2\x82 X\n"        // 18: no third byte
        "product \xE0\x9F\xBF\n"      // 19: U+07FF, overlong
        "\n  # A comment\n"
        "bundle C\n"
        "  packaging 2 Café, 5 €, \u0800, no newline"s);
  std::string expected;
  for (const int line : {1, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 16, 17, 18, 19}) {
    expected += folder + "/catalogue.txt:" + std::to_string(line) + ": malformed line skipped\n";
  }

  testing::internal::CaptureStderr();
  EXPECT_EQ(list(folder), 2);
  EXPECT_EQ(jvm.stringArray1, (Texts{"Café, 5 €, \u0800, no newline", "Two words"}));
  EXPECT_EQ(jvm.intArray, (Ints{2, -7}));
  EXPECT_EQ(jvm.call(COMPONENT_DB(loadPOptions), "A", folder), 0);
  EXPECT_EQ(jvm.call(COMPONENT_DB(loadPFrameworks), "A", folder), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
}

TEST_F(StandIn, AnswersWhatItDoesNotHaveWithAnEmptyListAndAFailure) {
  const std::string inner = folder + "/inner";
  write(folder, "product OUTER\n  requires X\n");
  write(inner, "product A\n  requires X\n");
  fs::create_directories(folder + "/odd/catalogue.txt");

  const std::pair<std::string, const char*> cases[] = {
      {inner, "B"}, {inner, "../OUTER"}, {folder + "/missing", "A"}, {folder + "/odd", "A"}};
  for (const auto& [catalogue, product] : cases) {
    SCOPED_TRACE(catalogue + " " + product);
    QVRSiList names(nullptr, 1, 1);
    ASSERT_EQ(QVRComponentQuery::GetAllPrereqProducts(inner.c_str(), "A", names, nullptr), 0);
    EXPECT_GT(QVRComponentQuery::GetAllPrereqProducts(catalogue.c_str(), product, names, nullptr),
              0);
    EXPECT_EQ(names.Size(), 0);
    char path[260];
    EXPECT_NE(QVRComponentQuery::GetRtViewPath(catalogue.c_str(), product, path), 0);
  }
}

TEST_F(StandIn, DoesNotFindAPathThatOverfillsTheBuffer) {
  write(folder, "product A\n  packaging 1 about A\n");
  std::string padded = folder;
  padded.resize(259 - "/catalogue.txt"s.size(), '/');
  EXPECT_EQ(list(padded), 1);
  EXPECT_EQ(list(padded + "/"), 0);
}

TEST_F(StandIn, AnswersFromAFileWhoseTimeAloneHasChanged) {
  const fs::path file = folder + "/catalogue.txt";
  auto time = fs::file_time_type::clock::now();
  for (const std::string option : {"old", "new"}) {
    write(folder, "\xEF\xBB\xBFproduct A\n  option " + option);  // With a byte order mark.
    fs::last_write_time(file, time += std::chrono::hours(1));
    jvm.call(COMPONENT_DB(loadPOptions), "A", folder);
    EXPECT_EQ(jvm.stringArray, Texts{option});
  }
}

TEST_F(StandIn, SeesAChangedFileAndKeepsOldDescriptionsUntilTheUnload) {
  write(folder, "product A\n  packaging 1 old\n");
  char path[260];
  ASSERT_EQ(QVRComponentQuery::GetRtViewPath(folder.c_str(), "A", path), 0);
  QVRComponent* component = QVRComponent::LoadComponent("A", path, 0);
  EXPECT_EQ(QVRComponent::LoadComponent("A", path, 0), component);
  const char* description = QVRComponentPackaging::CastPtr(component)->GetDescription();

  write(folder, "product B\n  packaging 1 added\nproduct A\n  packaging 1 new\n");
  EXPECT_EQ(list(folder), 2);
  EXPECT_EQ(jvm.stringArray1, (Texts{"added", "new"}));
  EXPECT_STREQ(description, "old");

  fs::remove_all(folder);
  QVRComponent::UnloadAllComponents();
  EXPECT_EQ(QVRComponent::LoadComponent("A", path, 0), nullptr);
}

using StandInThreads = StandIn;

TEST_F(StandInThreads, ListingsAndQueriesRaceUnloadsAndStayRight) {
  std::string contents;
  Texts descriptions;
  for (int i = 0; i < 50; ++i) {
    const std::string name = "P" + std::to_string(i);
    descriptions.emplace_back("A description that lives on the heap, of " + name);
    contents += "product " + name + "\n packaging 1 " + *descriptions.back() + "\n";
    contents += " option Extra\n framework 4 Base\n";
  }
  write(folder, contents);

  // Listings keep coming until the last unload is through, so a starved unload never ends.
  std::atomic<bool> unloading = true;
  std::atomic<int> rounds = 0;
  const auto listAndAsk = [&] {
    for (; unloading; ++rounds) {
      FakeJvm own;
      own.call(COMPONENT_DB(loadProducts), folder);
      EXPECT_EQ(own.stringArray1, descriptions);
      own.call(COMPONENT_DB(loadPOptions), "P7", folder);
      EXPECT_EQ(own.stringArray, Texts{"Extra"});
      own.call(COMPONENT_DB(loadPFrameworks), "P7", folder);
      EXPECT_EQ(own.stringArray, Texts{"Base"});
    }
  };
  std::thread threads[7];
  for (auto& thread : threads) thread = std::thread(listAndAsk);
  for (int unloads = 0; unloads < 200; ++unloads) {
    for (const int seen = rounds; rounds == seen;) std::this_thread::yield();
    jvm.call(COMPONENT_DB(unloadComponents));
  }
  unloading = false;
  for (auto& thread : threads) thread.join();
}

}  // namespace
