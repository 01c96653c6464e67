#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell {

/// A link, split into its scheme and the rest.
struct SimpleURL {
  /// Splits at the first "://" only, since a query may hold another link.
  static SimpleURL parseString(std::string_view text);
  /// The link whole again.
  std::string toString() const;

  /// Nothing for a link without "://".
  std::optional<std::string> protocol;
  std::string rest;
};

/// Opens links in the way of one store or device.
class IURLHandler {
public:
  virtual ~IURLHandler() = default;
  virtual void handleURL(const SimpleURL& url) = 0;
};

/// Records the link and hands it to the platform.
class StandardURLHandler final : public IURLHandler {
public:
  void handleURL(const SimpleURL& url) override;
};

/// Shows "nookdetails" links in the device's shop.
class NookURLHandler final : public IURLHandler {
public:
  static constexpr std::string_view EXTENSION_ID = "platform.nookTools";

  void handleURL(const SimpleURL& url) override;
};

/// Shows "nabidetails" links in the device's store.
class NabiURLHandler final : public IURLHandler {
public:
  void handleURL(const SimpleURL& url) override;
};

/// Hands "appplace" links to the store application, and records nothing.
class SnappCloudURLHandler final : public IURLHandler {
public:
  void handleURL(const SimpleURL& url) override;
};

/// Swallows "something" links, and records nothing.
class iOSURLHandler final : public IURLHandler {
public:
  void handleURL(const SimpleURL& url) override;
};

} // namespace shell
