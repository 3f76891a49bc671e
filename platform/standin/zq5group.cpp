// A stand-in for the catalogue library. A catalogue is one file, catalogue.txt, in the catalogue's
// folder. Names are only ever looked up in it, so none can lead to another file.

#include "zq5group.h"

#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "catalogue.h"

using namespace standin;

namespace {

constexpr int kFound = 0;
constexpr int kNotFound = 1;  // Not -1, which from GetAllPrereqProducts counts as an answer.
constexpr int kBundleType = 10;
constexpr int kProductType = 6;
constexpr std::size_t kPathBufferLength = 260;

struct Component : QVRComponent, QVRComponentPackaging {
  std::optional<NumberedText> packaging;
};

class Framework : public QVRAuthorizedComponent {
 public:
  explicit Framework(NumberedText value) : value_(std::move(value)) {}
  const char* GetComponentName() override { return value_.text.c_str(); }
  int GetComponentAttribute() override { return value_.number; }

 private:
  NumberedText value_;
};

// What is kept of a catalogue file until the next unload.
struct OpenFile {
  std::pair<std::filesystem::file_time_type, std::uintmax_t> timeAndSize;
  Catalogue catalogue;
  std::size_t lastFound = 0;
  std::vector<Component*> loaded;    // By the definition's index. Null until it is loaded.
  std::deque<Component> components;  // Also those loaded before the file last changed.
};

std::mutex mutex;

// Never destroyed: a JVM exits without waiting for its threads, and some may be in a listing.
auto& openFiles = *new std::unordered_map<std::string, OpenFile>;

// Runs `work` under the lock. A file that cannot be read, or a lack of memory, gives `failure`:
// an exception must not reach the JVM.
template <typename Result, typename Work>
Result guarded(Result failure, Work work) {
  try {
    const std::lock_guard lock(mutex);
    return work();
  } catch (const std::exception&) {
    return failure;
  }
}

std::string fileIn(const char* catalogue) {
  return std::string(*catalogue ? catalogue : ".") + "/catalogue.txt";
}

// Reads the file unless it is open and unchanged. Throws if it cannot.
OpenFile& refresh(const std::string& fileName) {
  const std::filesystem::path path(fileName);
  const std::pair timeAndSize(last_write_time(path), file_size(path));
  const auto known = openFiles.find(fileName);
  if (known != openFiles.end() && known->second.timeAndSize == timeAndSize) return known->second;

  std::ifstream input(path, std::ios::binary);
  Catalogue catalogue = parseCatalogue(input, fileName);
  if (!input.eof()) throw std::ios::failure(fileName);

  OpenFile& file = openFiles[fileName];
  file.loaded = std::vector<Component*>(catalogue.definitions.size());
  file.catalogue = std::move(catalogue);
  file.timeAndSize = timeAndSize;
  return file;
}

// For the calls that a listing makes per product, which need not each look at the disk again.
OpenFile& open(const std::string& fileName) {
  const auto known = openFiles.find(fileName);
  return known != openFiles.end() ? known->second : refresh(fileName);
}

std::optional<std::size_t> indexOf(OpenFile& file, const char* name) {
  // A listing asks in the file's order. Trying that first spares it a cache miss per product.
  const auto& [definitions, indices] = file.catalogue;
  for (const std::size_t guess : {file.lastFound, file.lastFound + 1}) {
    const bool right = guess < definitions.size() && definitions[guess].name == name;
    if (right) return file.lastFound = guess;
  }
  const auto found = indices.find(name);
  if (found == indices.end()) return std::nullopt;
  return file.lastFound = found->second;
}

// A list gets its own copy of the values, so that an unload takes nothing from it.
template <typename Entries, typename Values>
int answer(const char* catalogue, const char* product, Values Definition::*which,
           std::unique_ptr<Entries>& entries) {
  entries.reset();
  return guarded(kNotFound, [&] {
    OpenFile& file = refresh(fileIn(catalogue));
    const auto index = indexOf(file, product);
    if (!index) return kNotFound;
    const Values& values = file.catalogue.definitions[*index].*which;
    entries = std::make_unique<Entries>(Entries{{values.begin(), values.end()}});
    return kFound;
  });
}

}  // namespace

struct QVRSiList::Entries {
  Names names;
};

QVRSiList::QVRSiList(char*, int, int) {}
QVRSiList::~QVRSiList() = default;
int QVRSiList::Size() { return entries_ ? static_cast<int>(entries_->names.size()) : 0; }
void* QVRSiList::GetpObject(int index) { return entries_->names[index].data(); }

struct QVRListValQVRAuthorizedComponent::Entries {
  std::vector<Framework> frameworks;
};

QVRListValQVRAuthorizedComponent::QVRListValQVRAuthorizedComponent() = default;
QVRListValQVRAuthorizedComponent::~QVRListValQVRAuthorizedComponent() = default;

int QVRListValQVRAuthorizedComponent::Size() const {
  return entries_ ? static_cast<int>(entries_->frameworks.size()) : 0;
}

QVRAuthorizedComponent& QVRListValQVRAuthorizedComponent::operator[](int position) {
  return entries_->frameworks[position - 1];
}

QVRComponent* QVRComponent::LoadComponent(const char* name, const char* path, int) {
  return guarded<Component*>(nullptr, [&]() -> Component* {
    OpenFile& file = open(path);
    const auto index = indexOf(file, name);
    if (!index) return nullptr;
    Component*& loaded = file.loaded[*index];
    if (!loaded) {
      const Definition& definition = file.catalogue.definitions[*index];
      loaded = &file.components.emplace_back(Component{{}, {}, definition.packaging});
    }
    return loaded;
  });
}

int QVRComponent::UnloadAllComponents() {
  const std::lock_guard lock(mutex);
  openFiles.clear();
  return 0;
}

QVRComponentPackaging* QVRComponentPackaging::CastPtr(QVRComponent* component) {
  auto* loaded = static_cast<Component*>(component);
  return loaded && loaded->packaging ? loaded : nullptr;
}

const char* QVRComponentPackaging::GetDescription() const {
  return static_cast<const Component*>(this)->packaging->text.c_str();
}

int QVRComponentPackaging::GetLicense() const {
  return static_cast<const Component*>(this)->packaging->number;
}

int QVRComponentQuery::ReadRuntimeView(const char* catalogue, ComponentType type,
                                       QVRSiList& names) {
  names.entries_.reset();
  if (type != kBundleType && type != kProductType) return kNotFound;
  return guarded(kNotFound, [&] {
    auto entries = std::make_unique<QVRSiList::Entries>();
    for (const Definition& definition : refresh(fileIn(catalogue)).catalogue.definitions) {
      if (definition.isBundle == (type == kBundleType)) entries->names.push_back(definition.name);
    }
    names.entries_ = std::move(entries);
    return kFound;
  });
}

int QVRComponentQuery::GetRtViewPath(const char* catalogue, const char* name, char* path) {
  return guarded(kNotFound, [&] {
    const std::string fileName = fileIn(catalogue);
    if (fileName.size() >= kPathBufferLength || !indexOf(open(fileName), name)) return kNotFound;
    std::memcpy(path, fileName.c_str(), fileName.size() + 1);
    return kFound;
  });
}

int QVRComponentQuery::GetAllPrereqProducts(const char* catalogue, const char* product,
                                            QVRSiList& names, QVRSiList*) {
  return answer(catalogue, product, &Definition::prerequisites, names.entries_);
}

int QVRComponentQuery::GetAllAuthorizedProducts(const char* catalogue, const char* product,
                                                QVRSiList& names, QVRSiList*) {
  return answer(catalogue, product, &Definition::authorized, names.entries_);
}

int QVRComponentQuery::GetAllAuthorizedOptions(const char* catalogue, const char* product,
                                               QVRSiList& names, QVRSiList*) {
  return answer(catalogue, product, &Definition::options, names.entries_);
}

int QVRComponentQuery::GetAllAllowedWorkbench(const char* catalogue, const char* product,
                                              QVRSiList& names, QVRSiList*) {
  return answer(catalogue, product, &Definition::workbenches, names.entries_);
}

int QVRComponentQuery::GetAllAuthorizedFrameworks(const char* catalogue, const char* product,
                                                  QVRListValQVRAuthorizedComponent& frameworks,
                                                  QVRSiList*) {
  return answer(catalogue, product, &Definition::frameworks, frameworks.entries_);
}
