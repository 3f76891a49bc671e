// Loads the DLL as a JVM would and calls each export: windows_host SAMPLE_CATALOGUE
// It uses no test framework, since GoogleTest starts a thread, which the emulator cannot run.

#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "fake_jvm.h"
#include "temporary_array.h"

namespace {

int failures = 0;

void check(bool holds, const char* condition, int line) {
  if (holds) return;
  std::printf("host.cpp:%d: failed: %s\n", line, condition);
  ++failures;
}

#define CHECK(...) check((__VA_ARGS__), #__VA_ARGS__, __LINE__)

template <typename Function>
Function* exported(const std::string& name) {
  static const HMODULE library = LoadLibraryA("QVRLMjni.dll");
  const FARPROC address = library ? GetProcAddress(library, name.c_str()) : nullptr;
  if (!address) {
    std::printf("Cannot find %s: error %lu\n", name.c_str(), GetLastError());
    std::exit(EXIT_FAILURE);
  }
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(address));
}

// The convention is spelled out, so that a wrong JNICALL cannot cancel itself out.
template <typename Result, typename... Strings>
auto native(const std::string& name) {
  return exported<Result __stdcall(JNIEnv*, jobject, Strings...)>(
      "_Java_com_velquist_1fabrik_qvrjsystem_qvrjsylm_ComponentDB__1" + name);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return EXIT_FAILURE;
  const std::string sample = argv[1];
  FakeJvm jvm;
  const auto ask = [&](const char* name, const char* product) {
    return jvm.call(native<jint, jstring, jstring>(name), product, sample);
  };

  CHECK(exported<int()>("VELQUIST_FABRIK_ZEF2_INTERNAL_QVRLMjni")() == 1);

  const auto loadProducts = native<jint, jstring>("loadProducts@12");
  CHECK(jvm.call(loadProducts, sample + "/missing") == 0);
  CHECK(jvm.call(loadProducts, sample) == 4);
  CHECK(jvm.stringArray == Texts{"GARDEN", "SOIL", "BEDS", "WATER"});
  CHECK(jvm.intArray == Ints{3, 0, 1, 2});

  CHECK(ask("loadPPrerequires@16", "UNKNOWN") == -1);
  CHECK(ask("loadPPrerequires@16", "WATER") == 2);
  CHECK(jvm.stringArray == Texts{"SOIL", "BEDS"});
  CHECK(ask("loadPAuthorizes@16", "GARDEN") == 2);
  CHECK(jvm.stringArray == Texts{"BEDS", "WATER"});
  CHECK(ask("loadPOptions@16", "BEDS") == 2);
  CHECK(jvm.stringArray == Texts{"CropRotation", "CompanionPlants"});
  CHECK(ask("loadPWorkbenches@16", "WATER") == 1);
  CHECK(jvm.stringArray == Texts{"Hose routes"});
  CHECK(ask("loadPFrameworks@16", "GARDEN") == 2);
  CHECK(jvm.stringArray == Texts{"Almanac", "PlotMap"});
  CHECK(jvm.intArray == Ints{1, 2});

  CHECK(jvm.call(native<jint>("unloadComponents@8")) == 0);

  const auto getenv = native<jstring, jstring>("getenv@12");
  _putenv(("QVRICPath=" + sample).c_str());
  CHECK(jvm.call(getenv, "QVRICPath") == sample);
  CHECK(jvm.call(getenv, "QVRLM_UNSET") == std::nullopt);

  jvm.stringArray1.reset();
  CHECK(jvm.call(loadProducts, std::nullopt) == 4);
  CHECK(jvm.stringArray1 == Texts{"Complete garden planner", "Soil survey", "Bed and border layout",
                                  "Watering schedules"});
  CHECK(jvm.violations.empty());

  // Only with 32-bit pointers can a list's size be too large for new[]. None of these may throw.
  for (const volatile int length : {INT32_MAX / 4, INT32_MAX / 4 + 1, INT32_MAX}) {
    const auto array = qvrlm::allocateArray<const char*>(length);
    const void* volatile address = array.get();  // Or the compiler may drop the allocation.
    CHECK(address == nullptr);
  }

  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
