#pragma once

#include <jni.h>

namespace qvrlm {

// Owns the modified UTF-8 text of a Java string. JNI allows the release even with an exception
// pending, so the destructor is safe on every path.
class JavaText {
 public:
  JavaText(JNIEnv* env, jstring string)
      : env_(env),
        string_(string),
        text_(string ? env->GetStringUTFChars(string, nullptr) : nullptr),
        failed_(string && !text_) {}
  ~JavaText() { release(); }

  JavaText(const JavaText&) = delete;
  JavaText& operator=(const JavaText&) = delete;

  // Null for a null string, after a failed conversion, and once released.
  const char* get() const { return text_; }

  // Whether the conversion failed. An exception may then be pending.
  bool failed() const { return failed_; }

  // Gives the text back before the scope ends.
  void release() {
    if (text_) env_->ReleaseStringUTFChars(string_, text_);
    text_ = nullptr;
  }

 private:
  JNIEnv* env_;
  jstring string_;
  const char* text_;
  bool failed_;
};

}  // namespace qvrlm
