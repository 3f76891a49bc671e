// The five natives that ask about one product.

#include "catalogue_library.h"
#include "java_text.h"
#include "jni_arrays.h"
#include "natives.h"
#include "result_codes.h"
#include "temporary_array.h"

using namespace qvrlm;

namespace {

// Both sizing arguments of an answer's list.
constexpr int kAnswerListSizing = 32;

// Reads both strings and returns `query(second, first)`: the catalogue takes them in reverse order.
template <typename Query>
int withReversedTexts(JNIEnv* env, jstring first, jstring second, Query query) {
  if (!env) return kFailed;
  const JavaText firstText(env, first);
  if (firstText.failed()) return kFailed;
  const JavaText secondText(env, second);
  if (!firstText.get() || !secondText.get()) return kFailed;
  return query(secondText.get(), firstText.get());
}

// Which of a query's results mean that its list is an answer.
bool anyResult(int) { return true; }
bool zeroOrMinusOne(int result) { return result == 0 || result == -1; }

// `query` calls the catalogue by name: a function pointer would fix the calling convention.
template <typename NameQuery>
int loadNames(JNIEnv* env, jobject self, jstring first, jstring second, NameQuery query,
              bool (*isAnswer)(int) = anyResult) {
  return withReversedTexts(env, first, second, [&](const char* text1, const char* text2) {
    QVRSiList names(nullptr, kAnswerListSizing, kAnswerListSizing);
    if (!isAnswer(query(text1, text2, names, nullptr))) return kFailed;
    return setStringListField(env, self, names);
  });
}

// Unlike a QVRSiList, this list counts from 1.
using Frameworks = QVRListValQVRAuthorizedComponent;

int storeFrameworkNames(JNIEnv* env, jobject self, Frameworks& frameworks, int count) {
  const auto names = allocateArray<const char*>(count);
  if (!names) return kNoMemoryForFrameworkNames;
  for (int i = 0; i < count; ++i) names[i] = frameworks[i + 1].GetComponentName();
  return setStringArrayField(env, self, kNamesField, names.get(), count);
}

int storeFrameworkAttributes(JNIEnv* env, jobject self, Frameworks& frameworks, int count) {
  const auto attributes = allocateArray<int>(count);
  if (!attributes) return kNoMemoryForFrameworkAttributes;
  for (int i = 0; i < count; ++i) attributes[i] = frameworks[i + 1].GetComponentAttribute();
  return setIntArrayField(env, self, attributes.get(), count);
}

}  // namespace

jint JNICALL COMPONENT_DB(loadPPrerequires)(JNIEnv* env, jobject self, jstring first,
                                            jstring second) {
  const auto query = [](auto&&... a) { return QVRComponentQuery::GetAllPrereqProducts(a...); };
  return loadNames(env, self, first, second, query, zeroOrMinusOne);
}

jint JNICALL COMPONENT_DB(loadPAuthorizes)(JNIEnv* env, jobject self, jstring first,
                                           jstring second) {
  const auto query = [](auto&&... a) { return QVRComponentQuery::GetAllAuthorizedProducts(a...); };
  return loadNames(env, self, first, second, query);
}

jint JNICALL COMPONENT_DB(loadPOptions)(JNIEnv* env, jobject self, jstring first, jstring second) {
  const auto query = [](auto&&... a) { return QVRComponentQuery::GetAllAuthorizedOptions(a...); };
  return loadNames(env, self, first, second, query);
}

jint JNICALL COMPONENT_DB(loadPWorkbenches)(JNIEnv* env, jobject self, jstring first,
                                            jstring second) {
  const auto query = [](auto&&... a) { return QVRComponentQuery::GetAllAllowedWorkbench(a...); };
  return loadNames(env, self, first, second, query);
}

jint JNICALL COMPONENT_DB(loadPFrameworks)(JNIEnv* env, jobject self, jstring first,
                                           jstring second) {
  return withReversedTexts(env, first, second, [&](const char* text1, const char* text2) {
    Frameworks frameworks;
    QVRComponentQuery::GetAllAuthorizedFrameworks(text1, text2, frameworks, nullptr);
    const int count = frameworks.Size();
    if (count == 0) return 0;  // The fields keep their old arrays: callers may rely on it.

    const int stored = storeFrameworkNames(env, self, frameworks, count);
    if (stored < 0) return stored;
    return storeFrameworkAttributes(env, self, frameworks, count);
  });
}
