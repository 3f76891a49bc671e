// Replaces new[] and delete[], to put the bridge's temporary arrays in the journal and to fail
// them. They are numbered from 1, in the order of allocation, until none is left.

#include <algorithm>
#include <cstddef>
#include <new>
#include <string>
#include <vector>

#include "journal.h"

namespace {

thread_local std::vector<void*> arrays;  // Null once freed.

}  // namespace

void* operator new[](std::size_t bytes) { return operator new(bytes); }

void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
  if (Journal::fails("new[] " + std::to_string(bytes) + " bytes")) return nullptr;
  return arrays.emplace_back(operator new(bytes));
}

void operator delete[](void* array) noexcept {
  const auto found = std::find(arrays.begin(), arrays.end(), array);
  if (array && found != arrays.end()) {
    Journal::note("delete[] #" + std::to_string(found - arrays.begin() + 1));
    *found = nullptr;
    while (!arrays.empty() && !arrays.back()) arrays.pop_back();
  }
  operator delete(array);
}

void operator delete[](void* array, std::size_t) noexcept { operator delete[](array); }
