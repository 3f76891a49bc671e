#include <cstdlib>

#include "java_text.h"
#include "natives.h"

jstring JNICALL COMPONENT_DB(getenv)(JNIEnv* env, jobject, jstring name) {
  if (!env) return nullptr;
  qvrlm::JavaText nameText(env, name);
  if (!nameText.get()) return nullptr;

  const char* value = std::getenv(nameText.get());
  nameText.release();
  return value ? env->NewStringUTF(value) : nullptr;
}
