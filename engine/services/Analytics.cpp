/*
 * Appends each report to a file as a line of JSON, then stores the report itself in a list. The
 * entry points are static and find their state through the running engine, so they throw
 * std::logic_error when it has no Analytics system.
 */
#include "engine/services/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

Analytics::Analytics(std::string linesPath) : _path(std::move(linesPath)) {}

Analytics& Analytics::Current() {
    Analytics* analytics = Engine::Instance().GetSystem<Analytics>();
    if (analytics == nullptr) throw std::logic_error("the running engine has no analytics");
    return *analytics;
}

void Analytics::Send(AnalyticsReport report) {
    Analytics& analytics = Current();
    nlohmann::ordered_json arguments = nlohmann::ordered_json::object();
    // A repeated argument name overwrites the earlier value in the JSON, while the stored report
    // keeps both.
    for (const AnalyticsArgument& argument : report.arguments)
        std::visit([&](const auto& value) { arguments[argument.name] = value; }, argument.value);
    const nlohmann::ordered_json line = {{"name", report.name}, {"arguments", std::move(arguments)}};

    std::ofstream out(analytics._path, std::ios::app);
    out << line.dump() << '\n';
    // Flushing first makes a buffered write's failure visible to the check below.
    out.flush();
    if (!out && !analytics._reportedFailure) {
        analytics._reportedFailure = true;
        Log::Warning("Analytics: cannot write " + analytics._path + "; reports are not kept");
    }
    analytics._sent.push_back(std::move(report));
}

const std::vector<AnalyticsReport>& Analytics::Sent() {
    return Current()._sent;
}

}  // namespace engine
