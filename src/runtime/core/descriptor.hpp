#pragma once

#include "runtime/core/geometry.hpp"
#include "runtime/core/xml.hpp"

#include <filesystem>

namespace rt {

/// The application's descriptor: its identity, its window, its settings and the addresses of its services.
class RT_API Descriptor {
public:
  /// That of an application with no id, settings or services.
  Descriptor() = default;
  /// These throw, saying in one line what is wrong.
  static Descriptor parse(std::string_view text);
  static Descriptor read(const std::filesystem::path& file);

  /// The root element, `application`.
  const Xml& xml() const { return _xml; }
  std::string id() const;
  std::string version() const;
  Size windowSize() const { return _windowSize; }
  /// A child of `initialWindow`; empty when absent.
  std::string windowOption(std::string_view name) const;
  /// A child of `services`: an address or a key; empty when absent.
  std::string service(std::string_view name) const;

private:
  Xml _xml;
  Size _windowSize{1024, 600};
};

/// The descriptor of the running application.
RT_API const Descriptor& descriptor();

} // namespace rt
