#include "tests/journeys/support/Translations.hpp"

#include "tests/journeys/support/ShownControls.hpp"
#include "tests/support/TestPaths.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace journeys {

namespace {

using nlohmann::json;

json readJSON(const std::filesystem::path& file) {
    std::ifstream in(file);
    return json::parse(in, nullptr, false);
}

std::string normalisedText(const std::string& text) {
    return ShownControls::normalised(QString::fromStdString(text)).toStdString();
}

// Whether a text is words a person reads: it holds a letter, and it is no
// format ("%@"), link or path.
bool readsAsWords(const std::string& text) {
    if (text.size() < 2 || text.find('%') != std::string::npos || text.find("://") != std::string::npos) return false;
    if (text.front() == '/') return false;
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

// Each text of the English document with the Spanish document's text at the same place.
template <typename Pair>
void pairLeaves(const json& english, const json& spanish, const Pair& pair) {
    if (english.is_object() && spanish.is_object()) {
        for (const auto& [name, value] : english.items()) {
            if (spanish.contains(name)) pairLeaves(value, spanish[name], pair);
        }
    } else if (english.is_array() && spanish.is_array()) {
        for (std::size_t i = 0; i < std::min(english.size(), spanish.size()); ++i) pairLeaves(english[i], spanish[i], pair);
    } else if (english.is_string() && spanish.is_string()) {
        pair(english.get<std::string>(), spanish.get<std::string>());
    }
}

} // namespace

const Translations& Translations::shipped() {
    static const Translations translations;
    return translations;
}

Translations::Translations() {
    const std::filesystem::path resources = VELTRO_SHIPPED_RESOURCES;
    for (const char* table : {"Localizable", "LocalizableAccessibility"}) {
        const auto english = readJSON(resources / (std::string(table) + "_en.json"));
        const auto spanish = readJSON(resources / (std::string(table) + "_es.json"));
        if (!english.is_object() || !spanish.is_object()) continue;
        for (const auto& [key, value] : english.items()) {
            if (value.is_string() && spanish.contains(key) && spanish[key].is_string()) {
                pair(value.get<std::string>(), spanish[key].get<std::string>(), false);
            }
        }
    }
    const std::filesystem::path fixtures = VELTRO_SANDBOX_FIXTURES;
    for (const char* kind : {"content", "salescontent"}) {
        const auto spanishRoot = fixtures / kind / "es";
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(spanishRoot, error)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::string englishPath = std::filesystem::relative(entry.path(), spanishRoot).string();
            for (auto at = englishPath.find("es_us"); at != std::string::npos; at = englishPath.find("es_us", at)) {
                englishPath.replace(at, 5, "en_us");
            }
            pairLeaves(readJSON(fixtures / kind / "en" / englishPath), readJSON(entry.path()),
                       [this](const std::string& english, const std::string& spanish) { pair(english, spanish, true); });
        }
    }
    for (const char* copy : {"gateway/copy-es.json", "gateway/usage-names-es.json"}) {
        const auto texts = readJSON(fixtures / copy);
        if (!texts.is_object()) continue;
        for (const auto& [english, spanish] : texts.items()) {
            if (spanish.is_string()) pair(english, spanish.get<std::string>(), true);
        }
    }
    for (const auto& [english, spanish] : bothSides_) {
        if (english != spanish && readsAsWords(english) && !spanishTexts_.contains(english)) englishOnly_.insert(english);
    }
}

void Translations::pair(const std::string& english, const std::string& spanish, bool content) {
    const auto en = normalisedText(english);
    const auto es = normalisedText(spanish);
    if (en.empty()) return;
    // A text the Spanish side also shows (kept in English somewhere) is no English left over.
    spanishTexts_.insert(es);
    bothSides_[en] = es;
    // A text that is also a code somewhere (the same in both documents) reads as its words' Spanish.
    if (content) {
        const auto [kept, added] = contentSpanish_.emplace(en, es);
        if (!added && kept->second == en) kept->second = es;
    }
}

std::optional<std::string> Translations::spanishOf(const std::string& english) const {
    const auto found = contentSpanish_.find(normalisedText(english));
    if (found == contentSpanish_.end()) return std::nullopt;
    return found->second;
}

} // namespace journeys
