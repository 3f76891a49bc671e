// The listing, which loads components, and the unload, which frees them.

#include <cstdio>

#include "component_lock.h"
#include "java_text.h"
#include "jni_arrays.h"
#include "natives.h"
#include "product_collection.h"
#include "result_codes.h"

using namespace qvrlm;

namespace {

// Both sizing arguments of a runtime view's list.
constexpr int kViewListSizing = 100;

ComponentLock componentLock;  // The library's only state.

void printPath(const char* path) {
  std::printf("ICPath = %s\n", path ? path : "(null)");
  std::fflush(stdout);  // Java does not share C's buffer: in a pipe the line would come last.
}

const char* nullIfEmpty(const char* text) { return text && *text ? text : nullptr; }

}  // namespace

jint JNICALL COMPONENT_DB(loadProducts)(JNIEnv* env, jobject self, jstring cataloguePath) {
  if (!env) return 0;  // Not kFailed, as from the queries: callers may rely on it.

  JavaText path(env, cataloguePath);
  printPath(path.get());
  if (path.failed()) return kFailed;

  QVRSiList firstList(nullptr, kViewListSizing, kViewListSizing);
  QVRSiList secondList(nullptr, kViewListSizing, kViewListSizing);
  TemporaryArray<int> attributes;
  TemporaryArray<const char*> descriptions;
  TemporaryArray<const char*> names;

  const auto hold = componentLock.forListing();
  const int count = loadProductCatalogue(nullIfEmpty(path.get()), firstList, secondList, names,
                                         descriptions, attributes);
  path.release();
  if (count < 0) return count;

  int stored = setStringArrayField(env, self, kNamesField, names.get(), count);
  if (stored != count) return stored;
  stored = setStringArrayField(env, self, kDescriptionsField, descriptions.get(), count);
  if (stored != count) return stored;
  return setIntArrayField(env, self, attributes.get(), count);
}

jint JNICALL COMPONENT_DB(unloadComponents)(JNIEnv*, jobject) {
  const auto hold = componentLock.forUnloading();
  QVRComponent::UnloadAllComponents();
  return 0;
}
