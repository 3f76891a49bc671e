// The stores. Each builds a new Java array, sets a field of `self` to it and returns its length.
//
// A negative result leaves the field untouched. Unless it is kFailed, an exception is pending too,
// and the caller may then make no JNI call but ReleaseStringUTFChars.
//
// Whatever its length, a string store leaves four local references to the JVM and an int store two,
// so even the listing's three stores stay within the 16 that JNI assures.
#pragma once

#include <jni.h>

#include "catalogue_library.h"

namespace qvrlm {

constexpr const char* kNamesField = "stringArray";
constexpr const char* kDescriptionsField = "stringArray1";
constexpr const char* kAttributesField = "intArray";

// A null entry becomes a null element. Fails with kStringArrayNotCreated or kStringFieldNotFound.
int setStringArrayField(JNIEnv* env, jobject self, const char* fieldName,
                        const char* const* entries, int count);

// Stores into kNamesField. Fails as setStringArrayField does, or with kFailed.
int setStringListField(JNIEnv* env, jobject self, QVRSiList& list);

// Stores into kAttributesField. Fails with kIntArrayNotCreated or kIntFieldNotFound.
int setIntArrayField(JNIEnv* env, jobject self, const int* entries, int count);

}  // namespace qvrlm
