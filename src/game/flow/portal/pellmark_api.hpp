#pragma once

#include "game/flow/portal/language_data.hpp"
#include "runtime/core/single.hpp"
#include "runtime/platform/extension.hpp"

namespace game {

/// Starts the game under a web portal in place of a host.
///
/// The portal's kit is an extension. It takes the calls "init", "getParameters" (a record with `language`
/// and `country`, or null), "gameReady", "gameBreak" and "awaitContinue", and signals with the status
/// codes "ready" and "begin".
class PellmarkAPI final : public rt::Object {
public:
  static constexpr std::string_view KIT_ID = "com.pellmark.portal";

  /// Throws when the kit is absent.
  static void initialize();
  /// Tells the portal that the game takes a break and waits to continue.
  static void gameBreak();

  /// The language that a portal's start parameters ask for.
  static std::string languageOf(const rt::Value& parameters);

private:
  friend struct rt::Factory;
  PellmarkAPI();

  /// Calls the next time that the kit gives the signal, in place of any earlier wish.
  void awaitSignal(std::string code, std::function<void()> handler);
  void onPortalReady();
  void doneLoadingLanguage();

  rt::Ref<rt::Extension> _kit;
  rt::Task _awaited;
  rt::Ref<Language_data> _languageData;
};

} // namespace game
