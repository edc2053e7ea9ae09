#pragma once
// The benchmarks' one statistic: the value below which a share `p` (0..1) of the values lie
// (nearest rank); 0 for no values.
#include <algorithm>
#include <vector>

inline double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t rank = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(rank, values.size() - 1)];
}
