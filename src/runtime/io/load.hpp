#pragma once

#include "runtime/core/object.hpp"
#include "runtime/display/picture.hpp"

namespace rt {

// An address is a web address, a `File`'s address or the name of a packaged file. `done` is called on a
// later frame, unless the load is cancelled or its owner ends.

RT_API Task loadBytes(Borrowed<Object> owner, const std::string& address, Completion<Bytes> done);
/// Without a leading byte-order mark.
RT_API Task loadText(Borrowed<Object> owner, const std::string& address, Completion<std::string> done);
/// The picture is decoded off the loop, and charged to the program's budget for outside pictures when it
/// comes from outside.
RT_API Task loadPicture(Borrowed<Object> owner, const std::string& address, Completion<Ref<Picture>> done);
/// All the pictures in the order of their addresses, or the first failure.
RT_API Task loadPictures(Borrowed<Object> owner, const std::vector<std::string>& addresses,
                         Completion<std::vector<Ref<Picture>>> done);

/// Whether what the address names comes from outside: from the web, or stored or downloaded rather than
/// brought in the package.
RT_API bool comesFromOutside(const std::string& address);
/// Decodes the file of a picture loaded from that address off the loop, as `loadPicture` does.
RT_API Task decodePicture(Borrowed<Object> owner, Bytes file, const std::string& address,
                          Completion<Ref<Picture>> done);

} // namespace rt
