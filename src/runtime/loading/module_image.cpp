#include "runtime/loading/module_image.hpp"

#include "runtime/loading/module.hpp"

#include <fmt/core.h>

#include <dlfcn.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

namespace rt {
namespace {

void requireWithin(const Bytes& bytes, std::uint64_t offset, std::uint64_t size) {
  if (offset > bytes.size() || size > bytes.size() - offset)
    throw Error("The module is cut short.");
}

template <class T>
T readAt(const Bytes& bytes, std::uint64_t offset) {
  requireWithin(bytes, offset, sizeof(T));
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

/// A segment beyond the end of the file would kill the process, and perhaps only when it is first used.
void requireWholeImage(const Bytes& bytes) {
  if (!bytes.starts_with(ELFMAG))
    throw Error("The file is not a module.");
  const auto header = readAt<ElfW(Ehdr)>(bytes, 0);
  requireWithin(bytes, header.e_shoff, std::uint64_t{header.e_shnum} * header.e_shentsize);
  requireWithin(bytes, header.e_phoff, header.e_phnum * sizeof(ElfW(Phdr)));
  for (std::size_t i = 0; i < header.e_phnum; ++i) {
    const auto segment = readAt<ElfW(Phdr)>(bytes, header.e_phoff + i * sizeof(ElfW(Phdr)));
    requireWithin(bytes, segment.p_offset, segment.p_filesz);
  }
}

/// The system's loader knows a library by the name it was opened under, and a descriptor's number comes
/// back once the descriptor is closed, so each copy gets a name of its own: the path of its descriptor,
/// with the copy's count written in steps that lead nowhere, "./" for a one and "/" for a zero.
std::string nameOf(const FileHandle& copy) {
  static std::uint64_t copies = 0;
  std::string steps;
  for (std::uint64_t count = ++copies; count > 0; count /= 2)
    steps.insert(0, count % 2 ? "./" : "/");
  return fmt::format("/proc/{}/{}fd/{}", getpid(), steps, *copy);
}

} // namespace

ModuleImage::ModuleImage(const Bytes& bytes) : _copy(memfd_create("module", MFD_CLOEXEC)) {
  requireWholeImage(bytes);
  if (!_copy || !_copy.writeAll(bytes))
    throw Error(fmt::format("Cannot copy the module: {}.", std::strerror(errno)));
  _name = nameOf(_copy);
}

void ModuleImage::open() const {
  dlopen(_name.c_str(), RTLD_NOW | RTLD_LOCAL);
}

const ModuleEntry& ModuleImage::map() const {
  void* library = dlopen(_name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library)
    throw Error(fmt::format("Cannot load the module: {}.", dlerror()));
  // The mapping holds on to the copy, whose descriptor may close now.
  const auto* entry = static_cast<const ModuleEntry*>(dlsym(library, "rtModuleEntry"));
  if (!entry || entry->version != ModuleEntry::CURRENT_VERSION)
    throw Error("The library is not a module for this runtime.");
  return *entry;
}

} // namespace rt
