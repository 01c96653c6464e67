/*
 * Keeps baked files under names derived from their inputs, so that work done once is found again
 * by key. A single recipe is made under a file lock, while a batch is first stripped of duplicates
 * and finished recipes and then shared out among worker threads that go through the same locked
 * path. A recipe's `make` receives the cache and may obtain other recipes from it, but never
 * itself, since it would wait for its own lock.
 */
#include "bake/base/cache.hpp"

#include <algorithm>
#include <atomic>
#include <glib.h>
#include <memory>
#include <thread>

namespace bake {
namespace {

/// Raise this whenever the same sources come to give different bytes.
constexpr std::string_view BAKER_VERSION = "1";

constexpr size_t KEY_LENGTH = 32;

} // namespace

// Each input is preceded by its length, so that moving a boundary changes the key: "ab", "c" feeds
// " 2:ab 1:c", but "a", "bc" feeds " 1:a 2:bc". The first 32 of the digest's 40 hex digits are
// kept.
std::string keyOf(std::initializer_list<std::string_view> inputs) {
  const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> digest(g_checksum_new(G_CHECKSUM_SHA1),
                                                                      g_checksum_free);
  const auto feed = [&](std::string_view bytes) {
    g_checksum_update(digest.get(), reinterpret_cast<const guchar*>(bytes.data()), std::ssize(bytes));
  };
  feed(BAKER_VERSION);
  for (const auto input : inputs) {
    feed(" " + std::to_string(input.size()) + ":");
    feed(input);
  }
  return {g_checksum_get_string(digest.get()), KEY_LENGTH};
}

// Copies of the recipe share one copy of the bytes. The word in the key sets it apart from other
// kinds of recipe over the same bytes.
Recipe verbatim(std::string bytes, const fs::path& source) {
  const auto shared = std::make_shared<const std::string>(std::move(bytes));
  return {.key = keyOf({"verbatim", *shared}), .source = source, .make = [shared](const Cache&) {
            return *shared;
          }};
}

Cache::Cache(fs::path folder, unsigned jobs, Progress progress)
    : _folder(std::move(folder)), _jobs(jobs ? jobs : std::max(1U, std::thread::hardware_concurrency())),
      _progress(std::move(progress)) {}

bool Cache::has(const Recipe& recipe) const {
  return fs::exists(pathOf(recipe));
}

fs::path Cache::obtain(const Recipe& recipe) const {
  const fs::path file = pathOf(recipe);
  if (has(recipe))
    return file;
  const fs::path lockFile = file.string() + ".lock";
  const FileLock lock(lockFile);
  // Someone else may have made the file while this call waited for the lock.
  if (!has(recipe)) {
    try {
      writeFile(file, recipe.make(*this));
    } catch (const Error&) {
      throw;
    } catch (const std::exception& error) {
      throw Error(recipe.source, error.what());
    }
  }
  // Goes only once the file is in place: whoever then creates a new lock file finds the recipe
  // finished at the second check. After a failed `make` the lock file stays behind.
  fs::remove(lockFile);
  return file;
}

size_t Cache::obtainAll(std::vector<Recipe> recipes, Problems& problems) const {
  std::set<std::string> seen;
  // `seen` drops later recipes with a key that came before, so no two workers wait for each other
  // over the same file.
  std::erase_if(recipes,
                [&](const Recipe& recipe) { return !seen.insert(recipe.key).second || has(recipe); });
  std::ranges::stable_sort(recipes, std::greater(), &Recipe::cost);

  std::atomic<size_t> next = 0;
  std::mutex progressMutex;
  size_t done = 0;
  const auto work = [&] {
    // Each worker claims the next index atomically. A recipe that fails is noted in `problems` and
    // still counts as done, and the worker goes on.
    for (size_t i = next++; i < recipes.size(); i = next++) {
      problems.attempt(recipes[i].source, [&] { obtain(recipes[i]); });
      const std::lock_guard lock(progressMutex);
      if (_progress)
        _progress(++done, recipes.size(), recipes[i].source);
    }
  };
  std::vector<std::jthread> workers;
  while (workers.size() < std::min<size_t>(_jobs, recipes.size()))
    workers.emplace_back(work);
  // Destroying a `jthread` joins it, so every recipe has been tried before the count is returned.
  workers.clear();
  return recipes.size();
}

// Key "3fa9..." with extension ".png" gives "3f/3fa9....png", which spreads the files over
// subfolders.
fs::path Cache::pathOf(const Recipe& recipe) const {
  return _folder / recipe.key.substr(0, 2) / (recipe.key + recipe.extension);
}

} // namespace bake
