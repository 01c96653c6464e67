#pragma once

#include "runtime/core/dynamic_object.hpp"
#include "runtime/core/single.hpp"
#include "runtime/display/display_object.hpp"

#include <cxxabi.h>

// Declared before any static with a destructor can make the compiler declare it with another linkage.
extern "C" void* __dso_handle;

namespace rt {

/// What a module gives the program that loads it.
struct Module {
  static constexpr std::string_view EXTENSION = ".so";

  /// Its document object, which the loader adds to itself.
  Ref<DisplayObject> root;
  double frameRate = 60;
  /// Its classes, by qualified name.
  std::map<std::string, Ref<DynamicObject>, std::less<>> definitions;
};

/// What a module's binary exports.
struct ModuleEntry {
  static constexpr int CURRENT_VERSION = 1;

  int version;
  void (*start)(const Ref<CodeDomain>& domain, Module& module);
  void (*destroyStatics)();
};

} // namespace rt

/// Makes a binary a module. `describe` is a `void(rt::Module&)`, called in the module's code domain.
#define RT_MODULE(describe)                                                                                  \
  extern "C" RT_API const rt::ModuleEntry rtModuleEntry {                                                    \
    rt::ModuleEntry::CURRENT_VERSION,                                                                        \
        [](const rt::Ref<rt::CodeDomain>& domain, rt::Module& module) {                                      \
          rt::detail::homeDomain = domain;                                                                   \
          describe(module);                                                                                  \
        },                                                                                                   \
        [] { abi::__cxa_finalize(&__dso_handle); }                                                           \
  }
