#pragma once

#include "bake/base/files.hpp"

#include <optional>
#include <pugixml.hpp>

namespace bake {

/// Reads an XML file whose root must be called `rootName`.
pugi::xml_document loadXml(const fs::path& file, std::string_view rootName);

std::string toText(pugi::xml_node node);

/// The element children of `node`.
std::vector<pugi::xml_node> childElements(pugi::xml_node node);

/// `node` and every element below it, in document order.
std::vector<pugi::xml_node> allElements(pugi::xml_node node);

void setAttribute(pugi::xml_node node, const char* name, const std::string& value);

/// An attribute that must be present.
std::string textOf(pugi::xml_node node, const char* name);

/// An attribute that must be a number in [low, high], and present unless there is a fallback.
double numberOf(pugi::xml_node node, const char* name, double low, double high,
                std::optional<double> fallback = std::nullopt);

/// The whole of `text` as a finite number.
double parseNumber(std::string_view text);

/// The non-empty runs of `text` between any of the `separators`, without the blanks around them.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

} // namespace bake
