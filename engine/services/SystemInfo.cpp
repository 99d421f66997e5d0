#include "engine/services/SystemInfo.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

namespace engine {

namespace {

std::string Trim(std::string text) {
    const size_t first = text.find_first_not_of(" \t\n");
    const size_t last = text.find_last_not_of(" \t\n");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The value of the first "key : value" line of the text with that key.
std::string ValueOf(std::istream& in, std::string_view key) {
    std::string line;
    while (std::getline(in, line)) {
        const size_t colon = line.find(':');
        if (colon != std::string::npos && Trim(line.substr(0, colon)) == key)
            return Trim(line.substr(colon + 1));
    }
    return {};
}

// The first processor's lines of /proc/cpuinfo, read once. The kernel writes the file one
// processor at a time as it is read, so small reads that stop at the first blank line spare
// it describing every other core of a many-core machine.
const std::string& FirstProcessorInfo() {
    static const std::string block = [] {
        std::string text;
        const int file = open("/proc/cpuinfo", O_RDONLY | O_CLOEXEC);
        if (file < 0) return text;
        char buffer[1024];
        ssize_t got = 0;
        while (text.find("\n\n") == std::string::npos && (got = read(file, buffer, sizeof buffer)) > 0)
            text.append(buffer, static_cast<size_t>(got));
        close(file);
        return text.substr(0, text.find("\n\n"));
    }();
    return block;
}

// The value of the first "key : value" line of /proc/cpuinfo with that key: the first
// processor's block has it on most machines, some kernels put it after every block.
std::string CpuInfoValue(std::string_view key) {
    std::istringstream first(FirstProcessorInfo());
    std::string value = ValueOf(first, key);
    if (!value.empty()) return value;
    std::ifstream whole("/proc/cpuinfo");
    return ValueOf(whole, key);
}

std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return Trim(line);
}

GraphicsDeviceInfo& GraphicsState() {
    static GraphicsDeviceInfo info;
    return info;
}

}  // namespace

const std::string& SystemInfo::ProcessorType() {
    static const std::string type = [] {
        std::string name = CpuInfoValue("model name");
        return name.empty() ? std::string("Unknown processor") : name;
    }();
    return type;
}

int SystemInfo::ProcessorCount() {
    const unsigned count = std::thread::hardware_concurrency();
    return count == 0 ? 1 : static_cast<int>(count);
}

int SystemInfo::ProcessorFrequencyMhz() {
    static const int mhz = [] {
        // The rated maximum when the kernel exposes it, else the current clock.
        const std::string maxKhz = FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
        if (!maxKhz.empty()) return static_cast<int>(std::stol(maxKhz) / 1000);
        const std::string current = CpuInfoValue("cpu MHz");
        return current.empty() ? 0 : static_cast<int>(std::stod(current));
    }();
    return mhz;
}

int SystemInfo::SystemMemoryMb() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

const std::string& SystemInfo::DeviceModel() {
    static const std::string model = [] {
        std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
        return product.empty() ? std::string("PC") : product;
    }();
    return model;
}

const GraphicsDeviceInfo& SystemInfo::Graphics() {
    return GraphicsState();
}

void SystemInfo::SetGraphics(const GraphicsDeviceInfo& info) {
    GraphicsState() = info;
}

void SystemInfo::ResetGraphics() {
    GraphicsState() = GraphicsDeviceInfo{};
}

}  // namespace engine
