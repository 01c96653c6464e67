#pragma once

#include "runtime/core/ref.hpp"

#include <functional>
#include <unordered_set>
#include <vector>

namespace rt {

class Object;

/// Owns all that one program made: the application has the root domain, each loaded module one of its
/// own. An object belongs to the domain whose code was running when it was built.
class RT_API CodeDomain final : public std::enable_shared_from_this<CodeDomain> {
public:
  /// Makes a domain the running one until the scope ends.
  class RT_API Scope {
  public:
    explicit Scope(Ref<CodeDomain> domain);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

  private:
    Ref<CodeDomain> _outer;
  };

  static const Ref<CodeDomain>& running();

  /// Runs code of this domain. An exception that leaves it is reported, not passed on, except a fatal error
  /// and a shortage of memory, which end the application.
  void run(const std::function<void()>& code);
  /// Reports an error that nobody caught, to the outside and to `onUncaughtError`.
  void reportUncaught(const Error& error);
  std::function<void(const Error&)> onUncaughtError;

  /// Holds something until the domain is freed; things go in the reverse order of their keeping.
  void keep(Ref<void> thing);

  /// Silences everything in the domain at once, and frees it when the stack has unwound.
  void unload();
  bool isUnloaded() const { return _unloaded; }
  /// Runs after the domain's objects have been let go.
  std::function<void()> onFreed;

  std::size_t objectCount() const { return _objects.size(); }

private:
  friend class Object;

  void silence();
  void free();

  std::unordered_set<Object*> _objects;
  std::vector<Ref<void>> _kept;
  bool _unloaded = false;
};

} // namespace rt
