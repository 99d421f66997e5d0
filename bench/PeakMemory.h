#pragma once
// The benchmark process's own peak resident memory, for the in-process runs that report it.

#include <sys/resource.h>

namespace bench {

inline double PeakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace bench
