/*
 * Packs the files of a list of recipes into a zip held in memory and wraps that work in a recipe
 * of its own. Building that recipe only computes a key; the members are obtained from the cache
 * when its `make` runs. Then `zip` adds each member, closes the archive into a memory buffer and
 * reads the buffer back as a string.
 */
#include "bake/package/archive.hpp"

#include <list>
#include <zip.h>

namespace bake {
namespace {

/// The middle of 2020, in local time, as zip files keep it.
time_t fixedDate() {
  // Months count from 0 and years from 1900, so this is noon on 1 June 2020. With `tm_isdst` at
  // -1, mktime itself works out whether summer time applies.
  std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_mon = 5, .tm_year = 120, .tm_isdst = -1};
  return std::mktime(&date);
}

void require(bool succeeded) {
  if (!succeeded)
    throw std::runtime_error("cannot build the archive");
}

void addMember(zip_t* archive, const std::string& path, const std::string& bytes, bool compress) {
  // The last 0 leaves `bytes` with the caller, who must keep it alive and in place until the
  // archive is closed.
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8);
  // The archive owns the source only once it has been added; after a failure it must be freed
  // here.
  if (index < 0)
    zip_source_free(source);
  require(index >= 0 && zip_file_set_mtime(archive, index, fixedDate(), 0) == 0 &&
          zip_set_file_compression(archive, index, compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) == 0);
}

std::string readBack(zip_source_t* buffer) {
  zip_stat_t status;
  require(zip_source_stat(buffer, &status) == 0 && zip_source_open(buffer) == 0);
  std::string bytes(status.size, '\0');
  const zip_int64_t count = zip_source_read(buffer, bytes.data(), bytes.size());
  zip_source_close(buffer);
  require(count == std::ssize(bytes));
  return bytes;
}

std::string zip(const Members& members, const Cache& cache) {
  // libzip writes no archive without entries, so there would be nothing to read back.
  if (members.empty())
    throw std::runtime_error("an archive has nothing in it");
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
      zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr), zip_discard);
  require(archive != nullptr);
  // Closing the archive gives up one reference to the buffer. This extra one keeps the buffer
  // alive for `readBack`.
  zip_source_keep(buffer.get());

  // The members are read only when the archive is closed.
  std::list<std::string> contents;
  for (const auto& [path, recipe] : members) {
    // A recipe with an extension is stored as it is, which includes a nested ".zip"; the others
    // are deflated.
    const bool isPicture = !recipe.extension.empty();
    addMember(archive.get(), path, contents.emplace_back(readFile(cache.obtain(recipe))), !isPicture);
  }
  require(zip_close(archive.get()) == 0);
  // A successful close has already freed the archive, so it must not be discarded too. After a
  // failed close the pointer still discards it.
  std::ignore = archive.release();
  return readBack(buffer.get());
}

} // namespace

Recipe zipArchive(const Members& members, const fs::path& source) {
  // Each step folds the key so far together with a path and that member's key, so a changed,
  // renamed or reordered member changes the result.
  std::string key = keyOf({"archive"});
  for (const auto& [path, recipe] : members)
    key = keyOf({key, path, recipe.key});
  return {.key = key, .extension = ".zip", .source = source, .make = [members](const Cache& cache) {
            return zip(members, cache);
          }};
}

} // namespace bake
