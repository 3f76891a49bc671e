#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace qvrlm {

template <typename T>
using TemporaryArray = std::unique_ptr<T[]>;

// Uninitialised entries, or null if they cannot be had. A length of 0 is no failure.
template <typename T>
TemporaryArray<T> allocateArray(std::int64_t length) {
  // Even the non-throwing new[] throws on an impossible length, and that would abort the JVM.
  // Nor is an array of any use if Java's int cannot count it.
  constexpr auto kMaxLength = std::min<std::int64_t>(PTRDIFF_MAX / sizeof(T), INT32_MAX);
  if (length < 0 || length > kMaxLength) return nullptr;
  return TemporaryArray<T>(new (std::nothrow) T[static_cast<std::size_t>(length)]);
}

}  // namespace qvrlm
