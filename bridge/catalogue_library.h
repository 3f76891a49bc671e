// The bridge's one way to the catalogue library's header.
#pragma once

#include "zq5group.h"

// A header that includes <windows.h> may bring these as macros. They would break std::max, and the
// standard headers that follow.
#undef min
#undef max
