#pragma once

#include "catalogue_library.h"
#include "temporary_array.h"

namespace qvrlm {

// Gathers the products under `path` into three parallel arrays and returns their number, or kFailed
// if an array cannot be allocated. A null path means $QVRICPath or, if that is unset, ".".
//
// The two lists come in empty. No text is copied: the names live as long as the lists, and the
// descriptions until the components are unloaded.
int loadProductCatalogue(const char* path, QVRSiList& firstList, QVRSiList& secondList,
                         TemporaryArray<const char*>& names,
                         TemporaryArray<const char*>& descriptions,
                         TemporaryArray<int>& attributes);

}  // namespace qvrlm
