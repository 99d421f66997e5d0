#pragma once
// Analytics reports. Each report (a name and named arguments) is appended as one JSON
// line to analytics.jsonl in the data folder, and kept in memory for tests.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

using AnalyticsValue = std::variant<bool, int32_t, float, std::string>;

struct AnalyticsArgument {
    std::string name;
    AnalyticsValue value;
};

struct AnalyticsReport {
    std::string name;
    std::vector<AnalyticsArgument> arguments;
};

class Analytics final : public IEngineSystem {
public:
    explicit Analytics(std::string linesPath);

    static constexpr const char* FILE_NAME = "analytics.jsonl";

    static void Send(AnalyticsReport report);
    static const std::vector<AnalyticsReport>& Sent();  // this engine's reports, in order

private:
    static Analytics& Current();

    std::string _path;
    bool _reportedFailure = false;
    std::vector<AnalyticsReport> _sent;
};

}  // namespace engine
