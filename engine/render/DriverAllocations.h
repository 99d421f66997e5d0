#pragma once
// Marks a stretch of GL calls whose driver allocations the leak checker should not
// report. Software GL (llvmpipe) keeps compiled shader variants and caches in allocations
// that it never frees before exit; in sanitizer builds they would fail every run that
// draws. Our own leaks are still found everywhere else. Internal to the renderer.

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

class DriverAllocations {
public:
#if defined(__SANITIZE_ADDRESS__)
    DriverAllocations() {
        __lsan_disable();
    }
    ~DriverAllocations() {
        __lsan_enable();
    }
#else
    DriverAllocations() {}  // user-provided, so a scope holding one is not an unused variable
    ~DriverAllocations() {}
#endif
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

}  // namespace engine
