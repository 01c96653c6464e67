#pragma once

#include "runtime/core/dynamic_object.hpp"
#include "runtime/core/strings.hpp"
#include "runtime/display/sprite.hpp"

namespace rt {

struct Module;

/// Loads a module into a code domain of its own and shows its root as its child. It raises COMPLETE
/// after the root has been added, IO_ERROR for what is no module or fails to start, and UNCAUGHT_ERROR
/// for every exception that leaves one of the module's handlers.
class RT_API ModuleLoader : public Sprite {
public:
  enum class Statics {
    /// A private copy of the code.
    Fresh,
    /// The copy that earlier shared loads of the same bytes used, with its statics as they were left.
    Shared
  };

  ModuleLoader();
  ~ModuleLoader() override;
  void destroy() override;

  /// Starts the module on a later frame, after unloading any other.
  void loadBytes(Bytes bytes, Statics statics = Statics::Fresh);
  /// Cancels a load, and silences the module at once, even inside its own call. All that it made is
  /// freed when the stack has unwound.
  void unload();

  /// Null when the loaded module has no such class.
  Ref<DynamicObject> definition(std::string_view qualifiedName) const;
  double frameRate() const;

private:
  void start(const Bytes& bytes, Statics statics);

  Task _pending;
  Ref<CodeDomain> _moduleDomain;
  Ref<Module> _module;
};

} // namespace rt
