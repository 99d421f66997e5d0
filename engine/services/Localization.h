#pragma once
// Localised text. content/localization/Languages.json lists the enabled languages in
// order; content/localization/<Language>.json holds that language's terms by key
// ("Generic/Level"). Tables load on first use; a broken one throws ContentError.
// A term missing from the current language falls back to English, then to its key.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Localization final : public IEngineSystem {
public:
    explicit Localization(std::string contentPath);

    static constexpr const char* DEFAULT_LANGUAGE = "English";

    static const std::string& CurrentLanguage();
    static bool SetCurrentLanguage(std::string_view language);  // false (kept) when not enabled
    static const std::vector<std::string>& Languages();         // the enabled ones, in order
    static std::string GetTerm(std::string_view key);
    static bool HasTerm(std::string_view key);  // in the current language

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    static Localization& Current();
    void LoadLanguages();
    const Table& TableOf(const std::string& language);

    std::string _folder;
    std::string _current = DEFAULT_LANGUAGE;
    bool _languagesLoaded = false;
    std::vector<std::string> _languages;
    std::map<std::string, Table, std::less<>> _tables;
};

}  // namespace engine
