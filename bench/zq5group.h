// A catalogue of next to no cost. Every list holds the fixed names from the start, so a name query
// has nothing to do. The rest is here only so that the bridge builds.
#pragma once

#include <vector>

// What both sides of the comparison store. Benchmark.prepare chooses how many there are.
extern std::vector<char*> fixedNames;

enum class ComponentType {};

struct QVRSiList {
  QVRSiList(char*, int, int) {}
  static int Size() { return static_cast<int>(fixedNames.size()); }
  static void* GetpObject(int index) { return fixedNames[index]; }
};

struct QVRAuthorizedComponent {
  static const char* GetComponentName() { return nullptr; }
  static int GetComponentAttribute() { return 0; }
};

struct QVRListValQVRAuthorizedComponent {
  static int Size() { return 0; }
  QVRAuthorizedComponent operator[](int) const { return {}; }
};

struct QVRComponent {
  static QVRComponent* LoadComponent(const char*, const char*, int) { return nullptr; }
  static int UnloadAllComponents() { return 0; }
};

struct QVRComponentPackaging {
  static QVRComponentPackaging* CastPtr(QVRComponent*) { return nullptr; }
  static const char* GetDescription() { return nullptr; }
  static int GetLicense() { return 0; }
};

struct QVRComponentQuery {
  static constexpr auto succeed = [](auto...) { return 0; };
  static constexpr auto ReadRuntimeView = succeed;
  static constexpr auto GetRtViewPath = succeed;
  static constexpr auto GetAllAuthorizedFrameworks = succeed;

  static int GetAllPrereqProducts(const char*, const char*, QVRSiList&, QVRSiList*) { return 0; }
  static constexpr auto GetAllAuthorizedProducts = GetAllPrereqProducts;
  static constexpr auto GetAllAuthorizedOptions = GetAllPrereqProducts;
  static constexpr auto GetAllAllowedWorkbench = GetAllPrereqProducts;
};
