#pragma once

// The timing every in-process benchmark reports: the median of repeated runs.

#include <algorithm>
#include <chrono>
#include <vector>

namespace hvt::bench {

// The median of `runs` runs of `work`, in milliseconds.
template <class Work>
double MedianMilliseconds(int runs, Work work) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(times);
  return times[times.size() / 2];
}

}  // namespace hvt::bench
