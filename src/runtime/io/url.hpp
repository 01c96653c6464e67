#pragma once

#include "runtime/core/api.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// Names and values, in order.
using Fields = std::vector<std::pair<std::string, std::string>>;

/// Escapes every byte but letters, digits and "-_.~".
RT_API std::string percentEncode(std::string_view text);
RT_API std::string percentDecode(std::string_view text);
/// "a=1&b=2", names and values escaped.
RT_API std::string encodeForm(const Fields& fields);

/// Joins with exactly one "/". An empty base, a service without an address, gives an empty address.
RT_API std::string joinUrl(std::string_view base, std::string_view path);
/// Adds a query to an address; an empty address stays empty.
RT_API std::string withQuery(std::string_view address, const Fields& fields);
/// Whether it begins with "http://" or "https://", in any letter case.
RT_API bool isWebAddress(std::string_view address);

} // namespace rt
