// The catalogue library's interface, as the stand-in implements it.
//
// A catalogue library of your own brings its own zq5group.h. The bridge uses the public members
// below and the name ComponentType, and nothing else of this file.
#pragma once

#include <memory>

#if !defined(_WIN32)
#define ZQ5GROUP_API __attribute__((visibility("default")))
#elif defined(ZQ5GROUP_EXPORTS)
#define ZQ5GROUP_API __declspec(dllexport)
#else
#define ZQ5GROUP_API __declspec(dllimport)
#endif

enum ComponentType : int {};

// A list of names, counted from 0. They live as long as the list.
class ZQ5GROUP_API QVRSiList {
 public:
  QVRSiList(char*, int, int);
  ~QVRSiList();

  int Size();
  void* GetpObject(int index);

 private:
  friend class QVRComponentQuery;
  struct Entries;
  std::unique_ptr<Entries> entries_;
};

class QVRAuthorizedComponent {
 public:
  virtual ~QVRAuthorizedComponent() = default;
  virtual const char* GetComponentName() = 0;
  virtual int GetComponentAttribute() = 0;
};

// A list of frameworks, counted from 1. They and their names live as long as the list.
class ZQ5GROUP_API QVRListValQVRAuthorizedComponent {
 public:
  QVRListValQVRAuthorizedComponent();
  ~QVRListValQVRAuthorizedComponent();

  int Size() const;
  QVRAuthorizedComponent& operator[](int position);

 private:
  friend class QVRComponentQuery;
  struct Entries;
  std::unique_ptr<Entries> entries_;
};

class ZQ5GROUP_API QVRComponent {
 public:
  // Takes the path that GetRtViewPath gave. Null if the component cannot be loaded; otherwise it
  // lives until UnloadAllComponents.
  static QVRComponent* LoadComponent(const char* name, const char* path, int);
  static int UnloadAllComponents();
};

class ZQ5GROUP_API QVRComponentPackaging {
 public:
  // Null if the component has no packaging facet.
  static QVRComponentPackaging* CastPtr(QVRComponent* component);

  // May be null. Lives until UnloadAllComponents.
  const char* GetDescription() const;
  int GetLicense() const;
};

// Each query returns 0 if it found what it was asked for. Otherwise its list is empty.
class ZQ5GROUP_API QVRComponentQuery {
 public:
  static int ReadRuntimeView(const char* catalogue, ComponentType type, QVRSiList& names);

  // `path` has room for 260 characters, NUL included. A longer path is not found.
  static int GetRtViewPath(const char* catalogue, const char* name, char* path);

  static int GetAllPrereqProducts(const char* catalogue, const char* product, QVRSiList& names,
                                  QVRSiList*);
  static int GetAllAuthorizedProducts(const char* catalogue, const char* product, QVRSiList& names,
                                      QVRSiList*);
  static int GetAllAuthorizedOptions(const char* catalogue, const char* product, QVRSiList& names,
                                     QVRSiList*);
  static int GetAllAllowedWorkbench(const char* catalogue, const char* product, QVRSiList& names,
                                    QVRSiList*);
  static int GetAllAuthorizedFrameworks(const char* catalogue, const char* product,
                                        QVRListValQVRAuthorizedComponent& frameworks, QVRSiList*);
};
