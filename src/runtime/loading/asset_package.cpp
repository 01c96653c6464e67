#include "runtime/loading/asset_package.hpp"

#include <zip.h>

#include <algorithm>

namespace rt {
namespace {

constexpr zip_int64_t MOST_PARTS = 10'000;
constexpr zip_uint64_t LARGEST_UNPACKED_SIZE = 128 << 20;

using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

Archive openArchive(const Bytes& bytes) {
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  Archive archive(source && !bytes.empty() ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr,
                  zip_discard);
  if (!archive) {
    zip_source_free(source);
    throw Error("The file is not an archive.");
  }
  return archive;
}

Bytes unpack(zip_t* archive, const zip_stat_t& entry) {
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, entry.index, 0),
                                                               zip_fclose);
  Bytes bytes(entry.size, '\0');
  char beyond = 0;
  // Reading past the end is what makes libzip check the CRC.
  if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
      zip_fread(file.get(), &beyond, 1) != 0)
    throw Error(std::string("The archive is damaged at ") + entry.name + ".");
  return bytes;
}

} // namespace

Ref<Picture> AssetPackage::Part::picture() const {
  try {
    return Picture::decode(bytes, name);
  } catch (const Error&) {
    return nullptr;
  }
}

std::string AssetPackage::Part::text() const {
  return std::string(withoutByteOrderMark(bytes));
}

AssetPackage AssetPackage::parse(const Bytes& archive) {
  const Archive opened = openArchive(archive);
  const zip_int64_t count = zip_get_num_entries(opened.get(), 0);
  if (count > MOST_PARTS)
    throw Error("The archive holds too many files.");

  AssetPackage package;
  zip_uint64_t room = LARGEST_UNPACKED_SIZE;
  for (zip_int64_t index = 0; index < count; ++index) {
    zip_stat_t entry{};
    if (zip_stat_index(opened.get(), static_cast<zip_uint64_t>(index), 0, &entry) != 0 || !entry.name)
      throw Error("The archive is damaged.");
    if (entry.size > room)
      throw Error("The archive unpacks to too much.");
    room -= entry.size;
    if (!std::string_view(entry.name).ends_with('/'))
      package._parts.push_back({entry.name, unpack(opened.get(), entry)});
  }
  return package;
}

const AssetPackage::Part* AssetPackage::find(std::string_view name) const {
  const auto found = std::ranges::find(_parts, name, &Part::name);
  return found == _parts.end() ? nullptr : &*found;
}

} // namespace rt
