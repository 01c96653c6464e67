#pragma once

#include "runtime/core/object.hpp"
#include "runtime/display/picture.hpp"

namespace rt {

// An address is a web address, a `File`'s address or the name of a packaged file. `done` is called on a
// later frame, unless the load is cancelled or its owner ends.

RT_API Task loadBytes(Borrowed<Object> owner, const std::string& address, Completion<Bytes> done);
/// Without a leading byte-order mark.
RT_API Task loadText(Borrowed<Object> owner, const std::string& address, Completion<std::string> done);
RT_API Task loadPicture(Borrowed<Object> owner, const std::string& address, Completion<Ref<Picture>> done);
/// All the pictures in the order of their addresses, or the first failure.
RT_API Task loadPictures(Borrowed<Object> owner, const std::vector<std::string>& addresses,
                         Completion<std::vector<Ref<Picture>>> done);

} // namespace rt
