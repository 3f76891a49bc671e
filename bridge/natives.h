// The library's nine exports: the natives of ComponentDB, and a marker.
//
// A native that stores arrays returns their length or a code from result_codes.h. It stops at the
// first store that fails, and the fields stored before that keep their new arrays. No native raises
// or clears a Java exception: one left by a failed JNI call reaches the Java caller.
#pragma once

#include <jni.h>

// The name under which the JVM looks for the method ComponentDB._<name>.
#define COMPONENT_DB(name) Java_com_velquist_1fabrik_qvrjsystem_qvrjsylm_ComponentDB__1##name

extern "C" {

// Stores the products' names, descriptions and attributes in stringArray, stringArray1 and
// intArray. A null or empty path means the default catalogue.
JNIEXPORT jint JNICALL COMPONENT_DB(loadProducts)(JNIEnv* env, jobject self, jstring cataloguePath);

// Waits for the listings under way, then unloads every component. Always returns 0.
JNIEXPORT jint JNICALL COMPONENT_DB(unloadComponents)(JNIEnv*, jobject);

// Each stores the names that its query answers in stringArray. What the two strings mean is the
// catalogue's business; a null one is a failure.
JNIEXPORT jint JNICALL COMPONENT_DB(loadPPrerequires)(JNIEnv*, jobject, jstring, jstring);
JNIEXPORT jint JNICALL COMPONENT_DB(loadPAuthorizes)(JNIEnv*, jobject, jstring, jstring);
JNIEXPORT jint JNICALL COMPONENT_DB(loadPOptions)(JNIEnv*, jobject, jstring, jstring);
JNIEXPORT jint JNICALL COMPONENT_DB(loadPWorkbenches)(JNIEnv*, jobject, jstring, jstring);

// Likewise, with the frameworks' attributes in intArray. An empty answer stores nothing.
JNIEXPORT jint JNICALL COMPONENT_DB(loadPFrameworks)(JNIEnv*, jobject, jstring, jstring);

// Null for a null name, an unset variable or a failed JNI call, which may leave an exception.
JNIEXPORT jstring JNICALL COMPONENT_DB(getenv)(JNIEnv* env, jobject, jstring name);

// Always returns 1. Not a native, so it has the default calling convention.
JNIEXPORT int VELQUIST_FABRIK_ZEF2_INTERNAL_QVRLMjni();

}  // extern "C"
