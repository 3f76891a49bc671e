#pragma once

#include <functional>
#include <string>
#include <vector>

// While it lives, records what the bridge calls on this thread, in one sequence: the fake JVM, the
// scripted catalogue and the array allocator all report here.
class Journal {
 public:
  Journal() { current = this; }
  ~Journal() { current = nullptr; }
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  std::vector<std::string> calls;
  int failAt = 0;  // Of the calls that can fail, the one that does, counted from 1.
  std::string failedCall;
  std::function<void(const std::string& call)> onCall;

  static void note(const std::string& call) {
    if (!current) return;
    current->calls.push_back(call);
    if (current->onCall) current->onCall(call);
  }

  // Notes a call that can fail, and says whether it must.
  static bool fails(const std::string& call) {
    note(call);
    if (!current || ++current->attempts_ != current->failAt) return false;
    current->failedCall = call;
    return true;
  }

 private:
  static inline thread_local Journal* current = nullptr;
  int attempts_ = 0;
};
