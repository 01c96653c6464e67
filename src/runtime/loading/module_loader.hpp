#pragma once

#include "runtime/core/dynamic_object.hpp"
#include "runtime/core/strings.hpp"
#include "runtime/display/sprite.hpp"

namespace rt {

struct Module;
struct ModuleEntry;
class ModuleImage;

/// How long the code that a module runs when it is opened may sleep in its trial.
inline constexpr double MODULE_TRIAL_SECONDS = 5;

/// Loads a module into a code domain of its own and shows its root as its child. It raises COMPLETE
/// after the root has been added, IO_ERROR for what is no module, fails its trial or fails to start, and
/// UNCAUGHT_ERROR for every exception that leaves one of the module's handlers. A module's code is tried in
/// a throwaway copy of the process first, while the loop goes on.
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

  /// Starts the module on a later frame, once it has survived its trial, after unloading any other.
  void loadBytes(const Bytes& bytes, Statics statics = Statics::Fresh);
  /// Cancels a load, and silences the module at once, even inside its own call. All that it made is
  /// freed when the stack has unwound.
  void unload();

  /// Whether a module has started and has not been unloaded since.
  bool isRunning() const { return _module != nullptr; }
  /// Null when the loaded module has no such class.
  Ref<DynamicObject> definition(std::string_view qualifiedName) const;
  double frameRate() const;

protected:
  /// Runs just before the module's code first runs in this process.
  virtual void starting() {}

private:
  void tryOut(const Bytes& bytes, Statics statics);
  void startLater(const ModuleEntry& entry, Statics statics);
  void startNow(const std::function<const ModuleEntry&()>& mapped, Statics statics);
  /// Raises IO_ERROR on a later frame.
  void fail(const std::string& reason);

  Task _pending;
  Ref<ModuleImage> _image;
  Ref<CodeDomain> _moduleDomain;
  Ref<Module> _module;
};

} // namespace rt
