#pragma once

#include "runtime/core/object.hpp"

namespace rt {
namespace detail {

/// The domain of the binary that includes this header: symbols are hidden, so each has its own copy. A
/// module's entry point sets it; elsewhere it stays empty, which stands for the root domain.
inline std::weak_ptr<CodeDomain> homeDomain;

RT_API Ref<CodeDomain> domainOrRoot(const std::weak_ptr<CodeDomain>& domain);

} // namespace detail

/// The one instance of `T`, built on first use and freed with the program that uses it: a module's at its
/// unloading, the application's when the runtime ends. State that would be a static lives here instead,
/// so that an application can be started again in one process.
template <class T>
T& single() {
  static std::weak_ptr<Ref<T>> slot;
  if (const auto held = slot.lock())
    return **held;

  const Ref<CodeDomain> home = detail::domainOrRoot(detail::homeDomain);
  const CodeDomain::Scope scope(home);
  const auto held = std::make_shared<Ref<T>>(Factory::construct<T>());
  home->keep(held);
  slot = held;
  Factory::setUp(**held);
  return **held;
}

} // namespace rt
