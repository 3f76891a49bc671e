#include "jni_arrays.h"

#include "result_codes.h"
#include "temporary_array.h"

namespace qvrlm {
namespace {

// False, with an exception pending, if the class of `self` has no such field.
bool setField(JNIEnv* env, jobject self, const char* name, const char* signature, jobject value) {
  jfieldID field = env->GetFieldID(env->GetObjectClass(self), name, signature);
  if (!field) return false;
  env->SetObjectField(self, field, value);
  return true;
}

}  // namespace

int setStringArrayField(JNIEnv* env, jobject self, const char* fieldName,
                        const char* const* entries, int count) {
  // Any string will do to get at the class String without a lookup by name.
  jstring sample = env->NewStringUTF("");
  if (!sample) return kStringArrayNotCreated;
  jobjectArray array = env->NewObjectArray(count, env->GetObjectClass(sample), nullptr);
  if (!array) return kStringArrayNotCreated;

  for (int i = 0; i < count; ++i) {
    if (!entries[i]) continue;
    jstring element = env->NewStringUTF(entries[i]);
    if (!element) return kStringArrayNotCreated;
    env->SetObjectArrayElement(array, i, element);
    env->DeleteLocalRef(element);
  }
  return setField(env, self, fieldName, "[Ljava/lang/String;", array) ? count
                                                                      : kStringFieldNotFound;
}

int setStringListField(JNIEnv* env, jobject self, QVRSiList& list) {
  const int count = list.Size();
  const auto entries = allocateArray<const char*>(count);
  if (!entries) return kFailed;

  for (int i = 0; i < count; ++i) entries[i] = static_cast<const char*>(list.GetpObject(i));
  return setStringArrayField(env, self, kNamesField, entries.get(), count);
}

int setIntArrayField(JNIEnv* env, jobject self, const int* entries, int count) {
  jintArray array = env->NewIntArray(count);
  if (!array) return kIntArrayNotCreated;

  // On Windows jint is long: another type than int, but the same bytes for the JVM to copy.
  static_assert(sizeof(jint) == sizeof(*entries));
  env->SetIntArrayRegion(array, 0, count, reinterpret_cast<const jint*>(entries));
  return setField(env, self, kAttributesField, "[I", array) ? count : kIntFieldNotFound;
}

}  // namespace qvrlm
