#include "engine/services/Localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/assets/ContentReader.h"
#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw ContentError(path + ": missing");
    std::stringstream text;
    text << in.rdbuf();
    return ContentReader::Parse(text.str(), path);  // a number overflowing names the file too
}

}  // namespace

Localization::Localization(std::string contentPath)
    : _folder((std::filesystem::path(contentPath) / "localization").string()) {}

Localization& Localization::Current() {
    Localization* localization = Engine::Instance().GetSystem<Localization>();
    if (localization == nullptr) throw std::logic_error("the running engine has no localization");
    return *localization;
}

void Localization::LoadLanguages() {
    if (_languagesLoaded) return;
    const std::string path = _folder + "/Languages.json";
    const nlohmann::json document = ReadJson(path);
    if (!document.is_object() || !document.contains("_enabled") || !document["_enabled"].is_array())
        throw ContentError(path + ": _enabled: expected a list of language names");
    for (size_t i = 0; i < document["_enabled"].size(); ++i) {
        const nlohmann::json& name = document["_enabled"][i];
        if (!name.is_string() || name.get<std::string>().empty())
            throw ContentError(fmt::format("{}: _enabled[{}]: expected a language name", path, i));
        _languages.push_back(name.get<std::string>());
    }
    _languagesLoaded = true;
}

const Localization::Table& Localization::TableOf(const std::string& language) {
    auto found = _tables.find(language);
    if (found != _tables.end()) return found->second;
    const std::string path = fmt::format("{}/{}.json", _folder, language);
    Table table;
    if (std::filesystem::exists(path)) {
        const nlohmann::json document = ReadJson(path);
        if (!document.is_object() || !document.contains("_terms") || !document["_terms"].is_object())
            throw ContentError(path + ": _terms: expected an object of terms by key");
        for (const auto& [key, value] : document["_terms"].items()) {
            if (!value.is_string())
                throw ContentError(fmt::format("{}: _terms.{}: expected text", path, key));
            table.emplace(key, value.get<std::string>());
        }
    } else {
        Log::Warning("Localization: no table for " + language + " (" + path + ")");
    }
    return _tables.emplace(language, std::move(table)).first->second;
}

const std::string& Localization::CurrentLanguage() {
    return Current()._current;
}

bool Localization::SetCurrentLanguage(std::string_view language) {
    Localization& localization = Current();
    localization.LoadLanguages();
    const auto& enabled = localization._languages;
    if (std::find(enabled.begin(), enabled.end(), language) == enabled.end()) {
        Log::Warning(fmt::format("Localization: '{}' is not an enabled language", language));
        return false;
    }
    localization._current = std::string(language);
    return true;
}

const std::vector<std::string>& Localization::Languages() {
    Localization& localization = Current();
    localization.LoadLanguages();
    return localization._languages;
}

std::string Localization::GetTerm(std::string_view key) {
    Localization& localization = Current();
    for (const std::string& language : {localization._current, std::string(DEFAULT_LANGUAGE)}) {
        const Table& table = localization.TableOf(language);
        if (auto found = table.find(key); found != table.end()) return found->second;
    }
    return std::string(key);
}

bool Localization::HasTerm(std::string_view key) {
    Localization& localization = Current();
    return localization.TableOf(localization._current).contains(key);
}

}  // namespace engine
