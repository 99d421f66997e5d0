/*
 * Looks up text by key in JSON tables, one per language, in the content path's "localization"
 * folder. The list of enabled languages and the tables are read on first use and then held by the
 * running engine's Localization system. GetTerm tries the current language and falls back to the
 * default one, while HasTerm asks the current language alone. Malformed content throws
 * ContentError, but a language with no table file just logs a warning.
 */
#include "engine/services/Localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/assets/ContentReader.h"
#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

JsonDocument ReadJson(const std::string& path) {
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
    const JsonDocument document = ReadJson(path);
    const JsonValue* enabled = document.Root().Find("_enabled");
    if (enabled == nullptr || !enabled->IsList())
        throw ContentError(path + ": _enabled: expected a list of language names");
    for (size_t i = 0; i < enabled->Size(); ++i) {
        const JsonValue& name = (*enabled)[i];
        if (!name.IsText() || name.Text().empty())
            throw ContentError(fmt::format("{}: _enabled[{}]: expected a language name", path, i));
        _languages.emplace_back(name.Text());
    }
    _languagesLoaded = true;
}

// Returns the cached table, or reads and caches it. A language without a file gets an empty table
// cached as well, so its warning appears once and later lookups just miss.
const Localization::Table& Localization::TableOf(const std::string& language) {
    auto found = _tables.find(language);
    if (found != _tables.end()) return found->second;
    const std::string path = fmt::format("{}/{}.json", _folder, language);
    Table table;
    if (std::filesystem::exists(path)) {
        const JsonDocument document = ReadJson(path);
        const JsonValue* terms = document.Root().Find("_terms");
        if (terms == nullptr || !terms->IsObject())
            throw ContentError(path + ": _terms: expected an object of terms by key");
        // The table is filled locally and cached at the end, so a term that isn't text leaves no
        // half-read table behind.
        for (const auto& [key, value] : terms->Members()) {
            if (!value.IsText()) throw ContentError(fmt::format("{}: _terms.{}: expected text", path, key));
            table.emplace(std::string(key), std::string(value.Text()));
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
    // The name must match an enabled one exactly, case included; a refusal leaves the current
    // language unchanged.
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
    // The order matters: a key present in the current language hides the default's text. When both
    // are the same language, a miss just checks one cached table twice.
    for (const std::string& language : {localization._current, std::string(DEFAULT_LANGUAGE)}) {
        const Table& table = localization.TableOf(language);
        if (auto found = table.find(key); found != table.end()) return found->second;
    }
    // A key found in neither table is returned itself, so missing text shows up as its key.
    return std::string(key);
}

bool Localization::HasTerm(std::string_view key) {
    Localization& localization = Current();
    // May be false for a key that GetTerm still finds in the default language.
    return localization.TableOf(localization._current).contains(key);
}

}  // namespace engine
