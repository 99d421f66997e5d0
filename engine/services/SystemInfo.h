#pragma once
// What the machine reports about itself: processor, memory, graphics device and model.
// Processor, memory and model come from the operating system; the graphics figures are
// given by the renderer once it has a GL context (until then: the null device).

#include <string>

namespace engine {

struct GraphicsDeviceInfo {
    int deviceId = 0;
    std::string deviceName = "Null Device";
    bool multiThreaded = false;
    int shaderLevel = 0;  // 50 means shader model 5.0
    int memoryMb = 0;
};

class SystemInfo {
public:
    static const std::string& ProcessorType();
    static int ProcessorCount();
    static int ProcessorFrequencyMhz();  // 0 when the system does not say
    static int SystemMemoryMb();
    static const std::string& DeviceModel();

    static int GraphicsDeviceId() { return Graphics().deviceId; }
    static const std::string& GraphicsDeviceName() { return Graphics().deviceName; }
    static bool GraphicsMultiThreaded() { return Graphics().multiThreaded; }
    static int GraphicsShaderLevel() { return Graphics().shaderLevel; }
    static int GraphicsMemoryMb() { return Graphics().memoryMb; }

    static const GraphicsDeviceInfo& Graphics();
    static void SetGraphics(const GraphicsDeviceInfo& info);  // the renderer, and tests
    static void ResetGraphics();
};

}  // namespace engine
