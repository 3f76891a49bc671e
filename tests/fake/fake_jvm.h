#pragma once

#include <jni.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

using Text = std::optional<std::string>;  // A Java string, or null.
using Texts = std::vector<Text>;
using Ints = std::vector<int>;

// One thread of a JVM, with one ComponentDB object. It has only the JNI functions that the bridge
// may use, so a call to any other crashes. Needs no test framework, and so runs on Windows too.
class FakeJvm : private JNIEnv {
 public:
  FakeJvm();
  FakeJvm(const FakeJvm&) = delete;
  FakeJvm& operator=(const FakeJvm&) = delete;

  // Calls a native on the object, with a Java string for each argument.
  template <typename Native, typename... Arguments>
  auto call(Native native, const Arguments&... arguments) {
    const auto result = native(this, &self_, argument(arguments)...);
    leaveNative();
    return toJava(result);
  }

  // The object's fields. They start as null.
  std::optional<Texts> stringArray;
  std::optional<Texts> stringArray1;
  std::optional<Ints> intArray;

  std::vector<std::string> violations;  // The rules of JNI that natives have broken.

 private:
  struct Functions;

  struct Class {
    std::string name;
  };
  using Value = std::variant<std::monostate, Class, std::string, Texts, Ints>;

  // What a reference points to. Deleting the reference empties it.
  struct Object : _jobject {
    Value value;
    std::unique_ptr<std::string> lentText;  // Freed on release, for the sanitizer to watch.
  };

  jstring argument(const Text& text);
  jobject newObject(Value value);
  void leaveNative();
  static int toJava(jint result) { return result; }
  static Text toJava(jstring result);

  _jobject self_;
  std::deque<Object> objects_;
  bool exceptionPending_ = false;
  int localReferences_ = 0;
  int lentTexts_ = 0;
};
