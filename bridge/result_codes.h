// The negative results of the natives. Java callers know these numbers.
#pragma once

namespace qvrlm {

// An argument is missing or unreadable, a query was refused, or a temporary array could not be had.
constexpr int kFailed = -1;

// The frameworks query tells its two temporary arrays apart.
constexpr int kNoMemoryForFrameworkNames = -3;
constexpr int kNoMemoryForFrameworkAttributes = -4;

// A JNI call failed in a store: its exception is pending and the field is untouched.
constexpr int kStringArrayNotCreated = -100;
constexpr int kStringFieldNotFound = -101;
constexpr int kIntArrayNotCreated = -200;
constexpr int kIntFieldNotFound = -201;

}  // namespace qvrlm
