// Calls are parked on latches in the middle of their work, and the kernel says who else is waiting.

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <thread>

#include "bridge_fixture.h"

namespace {

int listing(FakeJvm& jvm) { return jvm.call(COMPONENT_DB(loadProducts), "here"); }
int unload(FakeJvm& jvm) { return jvm.call(COMPONENT_DB(unloadComponents)); }
int query(FakeJvm& jvm) { return jvm.call(COMPONENT_DB(loadPOptions), "first", "second"); }

// The limit only turns a hang into a failure.
bool eventually(const std::function<bool()>& holds) {
  for (int tries = 0; tries < 20'000; ++tries) {
    if (holds()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// A native running on a thread of its own, which stops at the call `latch` until it is resumed.
class Caller {
 public:
  Caller(int (*native)(FakeJvm&), const std::string& latch)
      : thread_([=] {
          Journal journal;
          journal.onCall = [&](const std::string& call) {
            if (call == latch && !arrived_.exchange(true)) resumed_.wait();
          };
          threadId_ = gettid();
          native(jvm_);
        }) {}
  ~Caller() { finish(); }

  // Waits until the thread is at its latch.
  bool arrives() const {
    return eventually([&] { return arrived_.load(); });
  }

  // Waits until the thread is at its latch (false) or sleeps short of it, on the lock (true).
  bool isHeldBack() const {
    // A sanitizer's own locks put a thread to sleep too, but only for a moment.
    int seenAsleep = 0;
    const auto settled = [&] {
      seenAsleep = isAsleep() ? seenAsleep + 1 : 0;
      return arrived_ || seenAsleep == 50;
    };
    return eventually(settled) && !arrived_;
  }

  void resume() { resume_ = {}; }  // Giving up a promise wakes whoever waits for it.

  const FakeJvm& finish() {
    resume();
    if (thread_.joinable()) thread_.join();
    return jvm_;
  }

 private:
  bool isAsleep() const {
    std::string stat;
    std::getline(std::ifstream("/proc/self/task/" + std::to_string(threadId_) + "/stat"), stat);
    return stat.find(") S ") != std::string::npos;
  }

  FakeJvm jvm_;
  std::atomic<pid_t> threadId_ = 0;
  std::atomic<bool> arrived_ = false;
  std::promise<void> resume_;
  std::future<void> resumed_ = resume_.get_future();
  std::thread thread_;
};

class Threads : public testing::Test {
 protected:
  void SetUp() override { script = {{{"A"}}, {}, {}}; }
};

TEST_F(Threads, TwoListingsOverlap) {
  Caller first(listing, "GetDescription");
  ASSERT_TRUE(first.arrives());
  Caller second(listing, "GetDescription");
  EXPECT_TRUE(second.arrives());
  first.resume();
}

TEST_F(Threads, AnUnloadWaitsFromAListingsFirstReadThroughItsLastStore) {
  for (const char* latch : {"ReadRuntimeView 'here' 10", "SetObjectField intArray"}) {
    Caller lister(listing, latch);
    ASSERT_TRUE(lister.arrives());
    Caller unloader(unload, "UnloadAllComponents");
    EXPECT_TRUE(unloader.isHeldBack()) << latch;
    EXPECT_EQ(lister.finish().stringArray1, Texts{"about A"});
    EXPECT_TRUE(unloader.arrives());
  }
}

TEST_F(Threads, AWaitingUnloadGoesBeforeNewListingsAndHoldsUpNoQuery) {
  Caller early(listing, "GetDescription");
  ASSERT_TRUE(early.arrives());
  Caller unloader(unload, "UnloadAllComponents");
  EXPECT_TRUE(unloader.isHeldBack());
  Caller late(listing, "GetDescription");
  EXPECT_TRUE(late.isHeldBack());
  Caller asker(query, "SetObjectField stringArray");
  EXPECT_TRUE(asker.arrives());

  early.finish();
  EXPECT_TRUE(unloader.arrives());
  EXPECT_TRUE(late.isHeldBack());
  unloader.resume();
  EXPECT_EQ(late.finish().stringArray1, Texts{"about A"});
}

}  // namespace
