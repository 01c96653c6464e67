#pragma once

#include <fcntl.h>
#include <sys/resource.h>

namespace test {

/// Lowers the number of descriptors that the process may open, for as long as it lasts, to those open now
/// and `more`.
class DescriptorLimit {
public:
  explicit DescriptorLimit(rlim_t more) {
    getrlimit(RLIMIT_NOFILE, &_before);
    rlim_t lowestFree = 0;
    while (fcntl(static_cast<int>(lowestFree), F_GETFD) != -1)
      ++lowestFree;
    const rlimit lowered{lowestFree + more, _before.rlim_max};
    setrlimit(RLIMIT_NOFILE, &lowered);
  }
  ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &_before); }
  DescriptorLimit(const DescriptorLimit&) = delete;
  DescriptorLimit& operator=(const DescriptorLimit&) = delete;

private:
  rlimit _before{};
};

} // namespace test
