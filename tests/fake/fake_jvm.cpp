#include "fake_jvm.h"

#include <cstring>

#include "journal.h"

// A reference of the wrong type, or one already deleted, makes std::get throw.
struct FakeJvm::Functions {
  static constexpr int kAssuredReferences = 16;

  static FakeJvm& jvm(JNIEnv* env) { return *static_cast<FakeJvm*>(env); }
  static Object& object(jobject reference) { return *static_cast<Object*>(reference); }

  template <typename T>
  static T& as(jobject reference) {
    return std::get<T>(object(reference).value);
  }

  static void require(JNIEnv* env, bool holds, const std::string& violation) {
    if (!holds) jvm(env).violations.push_back(violation);
  }

  static void requireNoException(JNIEnv* env, const std::string& call) {
    require(env, !jvm(env).exceptionPending_, call + " with an exception pending");
  }

  static void enter(JNIEnv* env, const std::string& call) {
    requireNoException(env, call);
    Journal::note(call);
  }

  static bool fails(JNIEnv* env, const std::string& call) {
    requireNoException(env, call);
    if (Journal::fails(call)) jvm(env).exceptionPending_ = true;
    return jvm(env).exceptionPending_;
  }

  template <typename Reference>
  static Reference newLocal(JNIEnv* env, Value value) {
    require(env, ++jvm(env).localReferences_ <= kAssuredReferences, "too many local references");
    return static_cast<Reference>(jvm(env).newObject(std::move(value)));
  }

  static const char* JNICALL GetStringUTFChars(JNIEnv* env, jstring string, jboolean*) {
    if (fails(env, "GetStringUTFChars " + as<std::string>(string))) return nullptr;
    ++jvm(env).lentTexts_;
    object(string).lentText = std::make_unique<std::string>(as<std::string>(string));
    return object(string).lentText->c_str();
  }

  static void JNICALL ReleaseStringUTFChars(JNIEnv* env, jstring string, const char* text) {
    Journal::note("ReleaseStringUTFChars " + as<std::string>(string));
    const auto lent = std::move(object(string).lentText);
    require(env, lent && lent->c_str() == text, "release of a text that is not the string's");
    --jvm(env).lentTexts_;
  }

  static jstring JNICALL NewStringUTF(JNIEnv* env, const char* text) {
    if (fails(env, std::string("NewStringUTF '") + text + "'")) return nullptr;
    return newLocal<jstring>(env, std::string(text));
  }

  static jclass JNICALL GetObjectClass(JNIEnv* env, jobject instance) {
    const bool isSelf = instance == &jvm(env).self_;
    if (!isSelf) as<std::string>(instance);
    const std::string name = isSelf ? "ComponentDB" : "String";
    enter(env, "GetObjectClass " + name);
    return newLocal<jclass>(env, Class{name});
  }

  static jobjectArray JNICALL NewObjectArray(JNIEnv* env, jsize length, jclass type, jobject fill) {
    if (fails(env, "NewObjectArray " + std::to_string(length))) return nullptr;
    require(env, as<Class>(type).name == "String" && !fill, "not an array of null strings");
    return newLocal<jobjectArray>(env, Texts(length));
  }

  static void JNICALL SetObjectArrayElement(JNIEnv* env, jobjectArray array, jsize index,
                                            jobject element) {
    enter(env, "SetObjectArrayElement " + std::to_string(index));
    as<Texts>(array).at(index) = as<std::string>(element);
  }

  static void JNICALL DeleteLocalRef(JNIEnv* env, jobject reference) {
    enter(env, "DeleteLocalRef " + as<std::string>(reference));
    object(reference).value = {};
    --jvm(env).localReferences_;
  }

  static jintArray JNICALL NewIntArray(JNIEnv* env, jsize length) {
    if (fails(env, "NewIntArray " + std::to_string(length))) return nullptr;
    return newLocal<jintArray>(env, Ints(length));
  }

  static void JNICALL SetIntArrayRegion(JNIEnv* env, jintArray array, jsize start, jsize length,
                                        const jint* values) {
    enter(env, "SetIntArrayRegion");
    for (jsize i = 0; i < length; ++i) {
      std::memcpy(&as<Ints>(array).at(start + i), values + i, sizeof(jint));
    }
  }

  // A field's ID is a string object that holds its name.
  static jfieldID JNICALL GetFieldID(JNIEnv* env, jclass type, const char* name,
                                     const char* signature) {
    if (fails(env, std::string("GetFieldID ") + name)) return nullptr;
    const std::string expected = std::strcmp(name, "intArray") == 0 ? "[I" : "[Ljava/lang/String;";
    require(env, as<Class>(type).name == "ComponentDB" && signature == expected, "wrong lookup");
    return reinterpret_cast<jfieldID>(jvm(env).newObject(std::string(name)));
  }

  static void JNICALL SetObjectField(JNIEnv* env, jobject instance, jfieldID field, jobject array) {
    const std::string& name = as<std::string>(reinterpret_cast<jobject>(field));
    enter(env, "SetObjectField " + name);
    require(env, instance == &jvm(env).self_, "store into another object");
    if (name == "stringArray") jvm(env).stringArray = as<Texts>(array);
    if (name == "stringArray1") jvm(env).stringArray1 = as<Texts>(array);
    if (name == "intArray") jvm(env).intArray = as<Ints>(array);
  }

  static JNINativeInterface_ table() {
    JNINativeInterface_ table{};
    table.GetStringUTFChars = GetStringUTFChars;
    table.ReleaseStringUTFChars = ReleaseStringUTFChars;
    table.NewStringUTF = NewStringUTF;
    table.GetObjectClass = GetObjectClass;
    table.NewObjectArray = NewObjectArray;
    table.SetObjectArrayElement = SetObjectArrayElement;
    table.DeleteLocalRef = DeleteLocalRef;
    table.NewIntArray = NewIntArray;
    table.SetIntArrayRegion = SetIntArrayRegion;
    table.GetFieldID = GetFieldID;
    table.SetObjectField = SetObjectField;
    return table;
  }
};

FakeJvm::FakeJvm() {
  static const JNINativeInterface_ table = Functions::table();
  functions = &table;
}

jobject FakeJvm::newObject(Value value) {
  objects_.emplace_back().value = std::move(value);
  return &objects_.back();
}

jstring FakeJvm::argument(const Text& text) {
  return text ? static_cast<jstring>(newObject(*text)) : nullptr;
}

Text FakeJvm::toJava(jstring result) {
  return result ? Text(Functions::as<std::string>(result)) : std::nullopt;
}

void FakeJvm::leaveNative() {
  Functions::require(this, lentTexts_ == 0, "a text was not released");
  localReferences_ = 0;
}
