#pragma once

#include "runtime/core/event_dispatcher.hpp"
#include "runtime/io/local_store.hpp"

namespace shell {

/// The device's key-value store: a local copy named by the device id, synchronised with the device-store
/// server. Keys that begin with "s." or "s:" are the server's own and are never pushed.
class DeviceSharedObject final : public rt::EventDispatcher {
public:
  /// Raised after each reply that was merged.
  static constexpr std::string_view EVENT_SYNCED = "dso_synced";
  /// Raised at most once, when the server cannot be used.
  static constexpr std::string_view EVENT_OFFLINE = "dso_offline";

  /// Makes the store that `instance` answers.
  static void prefetch(std::string zudi, std::string packageName = "", std::string context = "");
  /// Null when the build runs without a store.
  static DeviceSharedObject* instance();

  /// Asks the server for the device's values, unless that was done for this device id before.
  explicit DeviceSharedObject(std::string zudi, std::string packageName = "", std::string context = "");

  /// What is written here stays in memory until the next `flush`.
  rt::Record& data() const { return _local.data(); }
  bool isSynced() const { return _synced; }
  const rt::Value& getServerSetting(const std::string& name) const;
  const rt::List& getPackageNames() const;

  /// Pushes the client's keys and writes the local copy; answers "flushed", or "failed" for the latter.
  std::string flush(int minDiskSpace = 0);
  void setProperty(std::string_view name, rt::Value value = {});
  void setDirty(std::string_view name);
  void transmitEvent(std::string_view event, rt::Value value = "");
  void dump() const;
  void dsoOffline();

  void close() { flush(); }
  /// The values are the server's too, so they cannot be cleared from here.
  void clear() const {}
  [[noreturn]] void connect() const;
  [[noreturn]] void send() const;

private:
  void fetch();
  void push();
  void request(std::string_view path, std::optional<std::string> body);
  void onReply(const std::string& text);
  void merge(const rt::Value& reply);

  std::string _zudi;
  std::string _packageName;
  std::string _context;
  rt::LocalStore& _local;
  rt::Task _timeout;
  bool _synced = false;
  bool _offline = false;
};

} // namespace shell
