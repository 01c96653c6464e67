#pragma once

#include "game/flow/custom_events.hpp"
#include "game/ui/base_scene.hpp"
#include "runtime/io/url.hpp"

namespace game {

/// The newsletter's sign-up screen. It asks the descriptor's `newsletter` service whether an address is
/// known, and adds one that is not.
class EmailInput final : public BaseScene {
public:
  struct Device {
    std::string osName;
    std::string osVersion;
    std::string brand;
    std::string model;
    std::string maker;
  };

  /// The one screen; after its `destroy()`, a new one.
  static rt::Ref<EmailInput> instance();
  static bool isValidAddress(std::string_view address);

  /// Has the add request describe the device too, which it does not otherwise.
  void describeDevice(const Device& device);

private:
  friend struct rt::Factory;
  EmailInput() = default;

  void setUp() override;
  void makeField();
  void onButtonClicked(const CustomEvents& event);
  void check(const std::string& address);
  void subscribe(const std::string& address);
  void post(std::string_view path, const rt::Fields& fields, std::function<void(const std::string&)> onReply);
  void finish(std::string_view message);

  rt::Ref<rt::TextField> _field;
  rt::Fields _deviceFields;
  rt::Task _request;
};

} // namespace game
