#pragma once
// Figures the benches report beside their times: the machine's load, and
// quantiles of per-round or per-run values.
#include <algorithm>
#include <cstddef>
#include <fstream>
#include <vector>

namespace RoundStats {

// The one-minute load average.
inline double LoadAverage() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

// The value at `fraction` of the sorted values (0.5: the median).
inline double Quantile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5)];
}

} // namespace RoundStats
