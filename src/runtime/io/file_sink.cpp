#include "runtime/io/file_sink.hpp"

#include "runtime/core/polled.hpp"
#include "runtime/core/single.hpp"
#include "runtime/io/disk.hpp"

#include <fmt/core.h>
#include <glib.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <set>
#include <thread>

namespace rt {
namespace {

/// Unlike the prefix of whole writes, which every writer clears from its folder, these stay while a reply
/// arrives, so the two must differ.
constexpr std::string_view TEMPORARY_PREFIX = ".arriving-";
/// Small pieces are gathered into this much before the disk's thread hears of them.
constexpr std::size_t HAND_OVER_SIZE = 256 << 10;

std::atomic<std::size_t> handedOver = 0;

/// Does the disk's work in the order of its posting, so a file is written, synced, put in place and
/// removed in turn.
class DiskThread {
public:
  void post(std::function<void()> job) {
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    _posted.notify_one();
  }

  bool isIdle() {
    const std::lock_guard lock(_mutex);
    return _jobs.empty() && !_working;
  }

private:
  void work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // What is left at the exit is dropped: a file that was not put in place is fetched again next time.
    while (_posted.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
      auto job = std::move(_jobs.front());
      _jobs.pop_front();
      _working = true;
      lock.unlock();
      std::exchange(job, nullptr)();
      lock.lock();
      _working = false;
    }
  }

  std::mutex _mutex;
  std::condition_variable_any _posted;
  std::deque<std::function<void()>> _jobs;
  bool _working = false;
  std::jthread _thread{[this](const std::stop_token& stop) { work(stop); }};
};

DiskThread& disk() {
  static DiskThread thread;
  return thread;
}

std::string failureText(std::string_view action, const std::filesystem::path& path, int code) {
  return fmt::format("Cannot {} {}: {}.", action, path.string(), std::strerror(code));
}

/// What a run that was killed left behind; done once a folder, before this run puts anything there.
void clearLeftovers(const std::filesystem::path& folder) {
  static std::set<std::filesystem::path> cleared;
  if (!cleared.insert(folder).second)
    return;
  std::error_code ignored;
  for (std::filesystem::directory_iterator entry(folder, ignored), end; entry != end;
       entry.increment(ignored))
    if (entry->path().filename().string().starts_with(TEMPORARY_PREFIX))
      unlink(entry->path().c_str());
}

/// A file being kept, whose outcome the next frame after the disk's thread is done reports.
class Keeping final : public PolledJob {
public:
  struct Outcome {
    /// A keeping that ends before the disk's thread gets to it puts nothing in place.
    std::atomic<bool> abandoned = false;
    std::atomic<bool> ready = false;
    std::string failure;
  };

  Keeping(File target, Completion<File> done)
      : PolledJob(Kind::Request), _target(std::move(target)), _done(std::move(done)) {}

  const std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();

  void report() override {
    if (!isActive() || isPending())
      return;
    cancel();
    if (_done)
      run([this] { _done(outcome->failure.empty() ? Result<File>(_target) : Error(outcome->failure)); });
  }

  bool isPending() override { return !outcome->ready.load(std::memory_order_acquire); }

private:
  void stopped() override { outcome->abandoned = true; }

  File _target;
  Completion<File> _done;
};

} // namespace

/// Touched by the disk's thread alone until `finished` is set, and read by the loop after that.
struct FileSink::State {
  explicit State(std::filesystem::path target) : target(std::move(target)) {}

  ~State() { g_checksum_free(checksum); }

  void fail(std::string text) {
    failure = std::move(text);
    failed.store(true, std::memory_order_release);
  }

  void open() {
    const auto folder = target.parent_path();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    clearLeftovers(folder);
    std::string name = folder / fmt::format("{}XXXXXX", TEMPORARY_PREFIX);
    file = std::make_unique<FileHandle>(mkostemp(name.data(), O_CLOEXEC));
    if (!*file)
      return fail(failureText("write", target, errno));
    temporary = name;
  }

  void write(std::string_view bytes) {
    if (failed.load(std::memory_order_relaxed))
      return;
    if (!file->writeAll(bytes))
      return fail(failureText("write", target, errno));
    g_checksum_update(checksum, reinterpret_cast<const guchar*>(bytes.data()),
                      static_cast<gssize>(bytes.size()));
    head.append(bytes.substr(0, HEAD_SIZE - std::min(head.size(), HEAD_SIZE)));
    size += bytes.size();
  }

  void finish() {
    if (!failed.load(std::memory_order_relaxed) && fsync(**file) != 0)
      fail(failureText("write", target, errno));
    file.reset();
    md5 = g_checksum_get_string(checksum);
    finished.store(true, std::memory_order_release);
  }

  void keep(const std::vector<std::pair<std::filesystem::path, std::string>>& beside) {
    if (failed.load(std::memory_order_acquire))
      throw Error(failure);
    if (rename(temporary.c_str(), target.c_str()) != 0)
      throw Error(failureText("write", target, errno));
    kept = true;
    if (const FileHandle folder(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        folder)
      fsync(*folder);
    for (const auto& [path, text] : beside)
      writeFileAtomically(path, text);
  }

  void discard() const {
    if (!kept && !temporary.empty())
      unlink(temporary.c_str());
  }

  const std::filesystem::path target;
  std::filesystem::path temporary;
  std::unique_ptr<FileHandle> file;
  GChecksum* checksum = g_checksum_new(G_CHECKSUM_MD5);
  std::size_t size = 0;
  Bytes head;
  std::string md5;
  std::string failure;
  std::atomic<bool> failed = false;
  std::atomic<bool> finished = false;
  bool kept = false;
};

FileSink::FileSink(const File& target) : _target(target) {
  if (target.address().starts_with("app:/"))
    throw Error("The package cannot be written.");
  _state = std::make_shared<State>(target.nativePath());
  disk().post([state = _state] { state->open(); });
}

FileSink::~FileSink() {
  disk().post([state = _state] { state->discard(); });
}

void FileSink::append(std::string_view bytes) {
  _gathered.append(bytes);
  if (_gathered.size() >= HAND_OVER_SIZE)
    handOver();
}

void FileSink::handOver() {
  if (_gathered.empty())
    return;
  handedOver += _gathered.size();
  disk().post([state = _state, bytes = std::exchange(_gathered, {})] {
    state->write(bytes);
    handedOver -= bytes.size();
  });
}

void FileSink::finish() {
  handOver();
  disk().post([state = _state] { state->finish(); });
}

bool FileSink::isFinished() const {
  return _state->finished.load(std::memory_order_acquire);
}

bool FileSink::hasFailed() const {
  return _state->failed.load(std::memory_order_relaxed);
}

std::optional<std::string> FileSink::failure() const {
  return hasFailed() ? std::optional(_state->failure) : std::nullopt;
}

std::size_t FileSink::size() const {
  return _state->size;
}

const std::string& FileSink::md5() const {
  return _state->md5;
}

const Bytes& FileSink::head() const {
  return _state->head;
}

Task FileSink::keep(Object& owner, std::vector<std::pair<File, std::string>> beside, Completion<File> done) {
  std::vector<std::pair<std::filesystem::path, std::string>> paths;
  for (auto& [file, text] : beside)
    paths.emplace_back(file.nativePath(), std::move(text));
  const auto keeping = single<Polled<Keeping>>().start(owner, _target, std::move(done));
  disk().post([state = _state, paths = std::move(paths), outcome = keeping->outcome] {
    try {
      if (!outcome->abandoned)
        state->keep(paths);
    } catch (const Error& error) {
      outcome->failure = error.what();
    }
    outcome->ready.store(true, std::memory_order_release);
  });
  return keeping;
}

std::size_t FileSink::backlog() {
  return handedOver;
}

void awaitFiles(double realSeconds) {
  // Also until the disk's thread has done what it was given, so that removed files are gone.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  single<Polled<Keeping>>().await(
      realSeconds, [&] { return !disk().isIdle() && std::chrono::steady_clock::now() < deadline; });
}

} // namespace rt
