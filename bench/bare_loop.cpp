// The yardstick: the least that JNI needs to store the fixed names, with no lookups and no checks.

#include <jni.h>

#include <string>

#include "zq5group.h"

std::vector<char*> fixedNames;

namespace {

std::vector<std::string> texts;
jclass stringClass;
jfieldID namesField;

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_Benchmark_prepare(JNIEnv* env, jclass, jobject db, jint count) {
  if (!stringClass) {
    stringClass = static_cast<jclass>(env->NewGlobalRef(env->FindClass("java/lang/String")));
    namesField = env->GetFieldID(env->GetObjectClass(db), "stringArray", "[Ljava/lang/String;");
  }
  texts.clear();
  fixedNames.clear();
  for (int i = 0; i < count; ++i) texts.push_back("Option" + std::to_string(i));
  for (std::string& text : texts) fixedNames.push_back(text.data());
}

JNIEXPORT jint JNICALL Java_Benchmark_bareLoop(JNIEnv* env, jclass, jobject db) {
  const auto count = static_cast<jsize>(fixedNames.size());
  char* const* names = fixedNames.data();
  jobjectArray array = env->NewObjectArray(count, stringClass, nullptr);
  for (jsize i = 0; i < count; ++i) {
    jstring element = env->NewStringUTF(names[i]);
    env->SetObjectArrayElement(array, i, element);
    env->DeleteLocalRef(element);
  }
  env->SetObjectField(db, namesField, array);
  return count;
}

}  // extern "C"
