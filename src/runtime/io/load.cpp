/*
 * Turns an address into bytes, text or pictures and hands the outcome to a handler. Web addresses
 * go through `fetch`, large files through `offLoop`, and the rest through a timer without delay.
 * Text and pictures build on the byte loader: a picture is read and then decoded, and a list of
 * pictures is a chain of single loads. The two jobs keep the task of their step under way in
 * `_step`, so that ending a job ends that step as well.
 */
#include "runtime/io/load.hpp"

#include "runtime/core/off_loop.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/scheduler.hpp"
#include "runtime/io/disk.hpp"
#include "runtime/io/file.hpp"
#include "runtime/io/http.hpp"
#include "runtime/loading/picture_budget.hpp"

namespace rt {
namespace {

// In bytes, 1,048,576. The comparison is strict, so a file of exactly this size is still read on
// the loop.
constexpr std::uintmax_t LARGEST_READ_AT_ONCE = 1 << 20;

// Turns a thrown `Error` into a failed result, so that it reaches a handler instead of unwinding
// through the loop. Exceptions of other types pass through.
template <class T>
Result<T> attempt(const std::function<T()>& make) {
  try {
    return make();
  } catch (const Error& error) {
    return error;
  }
}

/// Reads a picture's file and then decodes it; cancelling it cancels the step under way.
class PictureLoad final : public Job {
public:
  PictureLoad(std::string address, Completion<Ref<Picture>> done)
      : Job(Kind::Other), _address(std::move(address)), _done(std::move(done)) {}

  void begin() {
    // The handler puts the decoding in place of the reading in `_step`, so `stopped` reaches
    // whichever of the two is running.
    _step = loadBytes(owner(), _address, [this](const Result<Bytes>& bytes) {
      if (!bytes)
        return finish(Error(bytes.error(), bytes.errorId()));
      _step = decodePicture(owner(), *bytes, _address,
                            [this](const Result<Ref<Picture>>& picture) { finish(picture); });
    });
  }

private:
  void finish(const Result<Ref<Picture>>& outcome) {
    // The job ends before the handler hears, so whatever the handler starts or cancels finds this
    // load already over.
    cancel();
    _done(outcome);
  }

  void stopped() override { _step.cancel(); }

  std::string _address;
  Completion<Ref<Picture>> _done;
  Task _step;
};

/// Loads pictures one after the other; cancelling it cancels the load under way.
class PictureBatch final : public Job {
public:
  PictureBatch(std::vector<std::string> addresses, Completion<std::vector<Ref<Picture>>> done)
      : Job(Kind::Other), _addresses(std::move(addresses)), _done(std::move(done)) {}

  // The number of pictures loaded is also the index of the next address. With three addresses and
  // two pictures it loads the address at index 2; the third picture makes the sizes equal and ends
  // the batch.
  void loadNext() {
    if (_pictures.size() == _addresses.size()) {
      // Goes through a timer so that an empty list, too, is answered after `loadPictures` has
      // returned its task.
      _step = owner()->after(0, [this] { finish(_pictures); });
      return;
    }
    _step = loadPicture(owner(), _addresses[_pictures.size()], [this](const Result<Ref<Picture>>& picture) {
      if (!picture)
        return finish(Error(picture.error()));
      _pictures.push_back(*picture);
      loadNext();
    });
  }

private:
  void finish(const Result<std::vector<Ref<Picture>>>& outcome) {
    cancel();
    _done(outcome);
  }

  void stopped() override { _step.cancel(); }

  std::vector<std::string> _addresses;
  Completion<std::vector<Ref<Picture>>> _done;
  std::vector<Ref<Picture>> _pictures;
  Task _step;
};

} // namespace

Task loadBytes(Borrowed<Object> owner, const std::string& address, Completion<Bytes> done) {
  // A service that the build lacks gives an empty address, and fails like an unreachable one.
  if (address.empty() || isWebAddress(address)) {
    return fetch(owner, HttpRequest::get(address),
                 [done = std::move(done)](const Result<HttpResponse>& reply) {
                   done(attempt<Bytes>([&] { return reply->body; }));
                 });
  }
  // A file too large to read within a frame is read off the loop; a small one at once, as its error is.
  std::error_code unknown;
  // An address that gives no path is not reported here. It falls through to the timed read, which
  // resolves the address again and passes on the error it meets.
  const auto path = attempt<std::filesystem::path>([&] { return File::fromAddress(address).nativePath(); });
  // On failure `file_size` returns the largest value there is, which passes the comparison, so
  // `unknown` has to be tested after it. A missing file thus takes the timed read.
  if (path && std::filesystem::file_size(*path, unknown) > LARGEST_READ_AT_ONCE && !unknown)
    return offLoop<Bytes>(
        *owner, [path = *path] { return readFile(path); }, std::move(done));
  // Holds its own copy of the address, since the caller's string may be gone when the timer fires.
  const auto read = [address, done = std::move(done)] {
    done(attempt<Bytes>([&] { return File::fromAddress(address).read(); }));
  };
  return Runtime::current().scheduler().addTimer(*owner, 0, false, read, Job::Kind::Request);
}

Task loadText(Borrowed<Object> owner, const std::string& address, Completion<std::string> done) {
  return loadBytes(owner, address, [done = std::move(done)](const Result<Bytes>& bytes) {
    done(attempt<std::string>([&] { return std::string(withoutByteOrderMark(*bytes)); }));
  });
}

Task loadPicture(Borrowed<Object> owner, const std::string& address, Completion<Ref<Picture>> done) {
  const auto load = Job::start<PictureLoad>(*owner, address, std::move(done));
  load->begin();
  return load;
}

bool comesFromOutside(const std::string& address) {
  if (isWebAddress(address))
    return true;
  const auto file = attempt<File>([&] { return File::fromAddress(address); });
  // An address that names no file counts as outside, so its picture is charged rather than let in
  // free.
  return !file || file->folder() != Folder::Package;
}

Task decodePicture(Borrowed<Object> owner, Bytes file, const std::string& address,
                   Completion<Ref<Picture>> done) {
  std::string name = replaceFirst(address, "app:/", "");
  Picture::Share share;
  try {
    if (comesFromOutside(address))
      share = PictureBudget::program().charge(file, name);
  } catch (const Error& error) {
    // On a later frame, as every outcome of a load.
    return owner->after(0, [done = std::move(done), error] { done(error); });
  }
  // The share was charged on the loop, before any decoding, and travels with the work so that it
  // lasts as long as the decoding does. A packaged picture carries the default one.
  return offLoop<Ref<Picture>>(
      *owner,
      [file = std::move(file), name = std::move(name), share = std::move(share)] {
        return Picture::decode(file, name, share);
      },
      std::move(done));
}

Task loadPictures(Borrowed<Object> owner, const std::vector<std::string>& addresses,
                  Completion<std::vector<Ref<Picture>>> done) {
  const auto batch = Job::start<PictureBatch>(*owner, addresses, std::move(done));
  batch->loadNext();
  return batch;
}

} // namespace rt
