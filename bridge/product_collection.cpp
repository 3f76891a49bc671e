#include "product_collection.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "result_codes.h"

namespace qvrlm {
namespace {

// The two values of ComponentType that hold products, in the order in which they are listed.
constexpr int kFirstComponentType = 10;
constexpr int kSecondComponentType = 6;

// GetRtViewPath is not told the length of its buffer: it counts on this one, NUL included.
constexpr int kPathBufferLength = 260;

const char* defaultPath() {
  const char* configured = std::getenv("QVRICPath");
  return configured ? configured : ".";
}

// Returns how many names there are to walk. The list alone decides that, not the query's result.
int readRuntimeView(const char* path, int type, QVRSiList& list) {
  QVRComponentQuery::ReadRuntimeView(path, static_cast<ComponentType>(type), list);
  return std::max(list.Size(), 0);
}

// Records the list's packaged components from index `next` on, and returns the next free index.
int collectPackagingEntries(const char* path, QVRSiList& list, int count, int next,
                            const char** names, const char** descriptions, int* attributes) {
  char componentPath[kPathBufferLength];
  for (int i = 0; i < count; ++i) {
    const auto* name = static_cast<const char*>(list.GetpObject(i));
    if (QVRComponentQuery::GetRtViewPath(path, name, componentPath) != 0) continue;
    QVRComponent* component = QVRComponent::LoadComponent(name, componentPath, 0);
    if (!component) continue;
    const QVRComponentPackaging* packaging = QVRComponentPackaging::CastPtr(component);
    if (!packaging) continue;

    names[next] = name;
    descriptions[next] = packaging->GetDescription();
    attributes[next] = packaging->GetLicense();
    ++next;
  }
  return next;
}

}  // namespace

int loadProductCatalogue(const char* path, QVRSiList& firstList, QVRSiList& secondList,
                         TemporaryArray<const char*>& names,
                         TemporaryArray<const char*>& descriptions,
                         TemporaryArray<int>& attributes) {
  if (!path) path = defaultPath();
  const int firstCount = readRuntimeView(path, kFirstComponentType, firstList);
  const int secondCount = readRuntimeView(path, kSecondComponentType, secondList);

  const std::int64_t capacity = std::int64_t{firstCount} + secondCount;
  names = allocateArray<const char*>(capacity);
  descriptions = allocateArray<const char*>(capacity);
  attributes = allocateArray<int>(capacity);
  if (!names || !descriptions || !attributes) return kFailed;

  const int next = collectPackagingEntries(path, firstList, firstCount, 0, names.get(),
                                           descriptions.get(), attributes.get());
  return collectPackagingEntries(path, secondList, secondCount, next, names.get(),
                                 descriptions.get(), attributes.get());
}

}  // namespace qvrlm
