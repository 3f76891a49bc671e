// The interface of the scripted catalogue. It shares nothing with the stand-in's header, and allows
// as little as a user's own header might: scoped types, no copies, const only where it is promised.
#pragma once

#include "script.h"

#ifdef _WIN32
#define STDCALL __stdcall
#else
#define STDCALL
#endif

enum class ComponentType { kUnknownToTheBridge };

class QVRSiList {
 public:
  QVRSiList(char* name, int first, int second);
  QVRSiList(const QVRSiList&) = delete;
  ~QVRSiList();
  int Size();
  void* GetpObject(int index);

 private:
  friend class QVRComponentQuery;
  ScriptedList list_;
};

class QVRAuthorizedComponent {
 public:
  virtual void NeverCalled() = 0;
  virtual const char* GetComponentName() = 0;
  virtual int GetComponentAttribute() = 0;

 protected:
  ~QVRAuthorizedComponent() = default;
};

// Serves as its own current element.
class QVRListValQVRAuthorizedComponent final : QVRAuthorizedComponent {
 public:
  QVRListValQVRAuthorizedComponent();
  QVRListValQVRAuthorizedComponent(const QVRListValQVRAuthorizedComponent&) = delete;
  ~QVRListValQVRAuthorizedComponent();
  int Size() const;
  QVRAuthorizedComponent& operator[](int position);

 private:
  friend class QVRComponentQuery;
  void NeverCalled() override;
  const char* GetComponentName() override;
  int GetComponentAttribute() override;
  ScriptedList list_;
  int position_ = 0;
};

class QVRComponent {
 public:
  static QVRComponent* STDCALL LoadComponent(const char*, const char*, int);
  static int STDCALL UnloadAllComponents();
};

class QVRComponentPackaging {
 public:
  static QVRComponentPackaging* STDCALL CastPtr(QVRComponent*);
  const char* GetDescription() const;
  int GetLicense() const;
};

class QVRComponentQuery {
 public:
  static int STDCALL ReadRuntimeView(const char*, ComponentType, QVRSiList&);
  static int STDCALL GetRtViewPath(const char*, const char*, char*);
  static int STDCALL GetAllPrereqProducts(const char*, const char*, QVRSiList&, QVRSiList*);
  static int STDCALL GetAllAuthorizedProducts(const char*, const char*, QVRSiList&, QVRSiList*);
  static int STDCALL GetAllAuthorizedOptions(const char*, const char*, QVRSiList&, QVRSiList*);
  static int STDCALL GetAllAuthorizedFrameworks(const char*, const char*,
                                                QVRListValQVRAuthorizedComponent&, QVRSiList*);
  static int STDCALL GetAllAllowedWorkbench(const char*, const char*, QVRSiList&, QVRSiList*);
  static int STDCALL GetAllAllowedWorkbench(QVRComponent*, QVRSiList&);  // Not for the bridge.
};

// What <windows.h> leaves behind under Microsoft's compiler.
#define min(a, b) ((a) < (b) ? (a) : (b))
#define max(a, b) ((a) > (b) ? (a) : (b))
