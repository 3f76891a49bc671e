#include "zq5group.h"

// The standard headers do not compile with these macros.
#undef min
#undef max

#include <cstring>
#include <list>
#include <mutex>

#include "journal.h"

Script script;

namespace {

using std::to_string;

struct Component : QVRComponent, QVRComponentPackaging {
  std::string name;
  std::string description;
};

std::mutex mutex;
std::list<Component> loaded;

// Fills the path buffer to its last character, for the sanitizer to check the buffer's length.
std::string pathOf(std::string name) {
  name.resize(259, '/');
  return name;
}

int sizeOf(const ScriptedList& list) {
  Journal::note("Size");
  return list.claimedSize.value_or(static_cast<int>(list.entries.size()));
}

char* entryOf(ScriptedList& list, int index) {
  auto& entry = list.entries.at(index);
  return entry ? entry->data() : nullptr;
}

int answer(const std::string& query, const char* first, const char* second, ScriptedList& list,
           const QVRSiList* fourth) {
  Journal::note(query + " '" + first + "' '" + second + (fourth ? "' list" : "' null"));
  list = script.answer;
  return script.result;
}

}  // namespace

// NOLINTNEXTLINE(readability-non-const-parameter): the interface has no const here.
QVRSiList::QVRSiList(char* name, int first, int second) {
  Journal::note(std::string("list ") + (name ? name : "null") + " " + to_string(first) + " " +
                to_string(second));
}

QVRSiList::~QVRSiList() { Journal::note("~list of " + to_string(list_.entries.size())); }
int QVRSiList::Size() { return sizeOf(list_); }

void* QVRSiList::GetpObject(int index) {
  Journal::note("GetpObject " + to_string(index));
  return entryOf(list_, index);
}

using Frameworks = QVRListValQVRAuthorizedComponent;

Frameworks::QVRListValQVRAuthorizedComponent() { Journal::note("list of frameworks"); }
Frameworks::~QVRListValQVRAuthorizedComponent() { Journal::note("~list of frameworks"); }
int Frameworks::Size() const { return sizeOf(list_); }
void Frameworks::NeverCalled() { Journal::note("NeverCalled"); }

QVRAuthorizedComponent& Frameworks::operator[](int position) {
  Journal::note("[" + to_string(position) + "]");
  position_ = position;
  return *this;
}

const char* Frameworks::GetComponentName() {
  Journal::note("GetComponentName");
  return entryOf(list_, position_ - 1);
}

int Frameworks::GetComponentAttribute() {
  Journal::note("GetComponentAttribute");
  return position_ * 10;
}

QVRComponent* QVRComponent::LoadComponent(const char* name, const char* path, int mode) {
  Journal::note(std::string("LoadComponent ") + name + " " + to_string(mode));
  if (path != pathOf(name) || std::strcmp(name, "unloadable") == 0) return nullptr;
  const std::lock_guard lock(mutex);
  return &loaded.emplace_back(Component{{}, {}, name, std::string("about ") + name});
}

int QVRComponent::UnloadAllComponents() {
  Journal::note("UnloadAllComponents");
  const std::lock_guard lock(mutex);
  loaded.clear();
  return script.result;
}

QVRComponentPackaging* QVRComponentPackaging::CastPtr(QVRComponent* component) {
  Journal::note("CastPtr");
  auto* own = static_cast<Component*>(component);
  return own->name == "unpackaged" ? nullptr : own;
}

const char* QVRComponentPackaging::GetDescription() const {
  Journal::note("GetDescription");
  const auto* own = static_cast<const Component*>(this);
  return own->name == "undescribed" ? nullptr : own->description.c_str();
}

int QVRComponentPackaging::GetLicense() const {
  Journal::note("GetLicense");
  return static_cast<int>(static_cast<const Component*>(this)->name.size());
}

int QVRComponentQuery::ReadRuntimeView(const char* path, ComponentType type, QVRSiList& list) {
  const int number = static_cast<int>(type);
  Journal::note(std::string("ReadRuntimeView '") + path + "' " + to_string(number));
  list.list_ = number == 10 ? script.view10 : script.view6;
  return script.result;
}

int QVRComponentQuery::GetRtViewPath(const char* path, const char* name, char* buffer) {
  Journal::note(std::string("GetRtViewPath '") + path + "' " + name);
  buffer[pathOf(name).copy(buffer, std::string::npos)] = '\0';
  if (std::strcmp(name, "lost") == 0) return -1;
  return std::strcmp(name, "pathless") == 0 ? 1 : 0;
}

int QVRComponentQuery::GetAllPrereqProducts(const char* a, const char* b, QVRSiList& list,
                                            QVRSiList* fourth) {
  return answer("GetAllPrereqProducts", a, b, list.list_, fourth);
}

int QVRComponentQuery::GetAllAuthorizedProducts(const char* a, const char* b, QVRSiList& list,
                                                QVRSiList* fourth) {
  return answer("GetAllAuthorizedProducts", a, b, list.list_, fourth);
}

int QVRComponentQuery::GetAllAuthorizedOptions(const char* a, const char* b, QVRSiList& list,
                                               QVRSiList* fourth) {
  return answer("GetAllAuthorizedOptions", a, b, list.list_, fourth);
}

int QVRComponentQuery::GetAllAllowedWorkbench(const char* a, const char* b, QVRSiList& list,
                                              QVRSiList* fourth) {
  return answer("GetAllAllowedWorkbench", a, b, list.list_, fourth);
}

int QVRComponentQuery::GetAllAuthorizedFrameworks(const char* a, const char* b, Frameworks& list,
                                                  QVRSiList* fourth) {
  return answer("GetAllAuthorizedFrameworks", a, b, list.list_, fourth);
}
