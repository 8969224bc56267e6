#include "Sandbox/SpanishCopy.hpp"

#include <utility>
#include <vector>

namespace sandbox {

namespace {

constexpr std::string_view kWord = "{}";

// The words `text` gives the "{}"s of `pattern`, when it has the pattern's
// shape; nothing when it does not.
std::optional<std::vector<std::string>> wordsOf(const std::string& pattern, const std::string& text) {
    std::vector<std::string> words;
    std::size_t at = 0;      // in the text
    std::size_t from = 0;    // in the pattern
    while (true) {
        const auto hole = pattern.find(kWord, from);
        const std::string fixed = pattern.substr(from, hole == std::string::npos ? std::string::npos : hole - from);
        if (text.compare(at, fixed.size(), fixed) != 0) return std::nullopt;
        at += fixed.size();
        if (hole == std::string::npos) {
            if (at != text.size()) return std::nullopt;
            return words;
        }
        from = hole + kWord.size();
        const auto end = text.find(' ', at);
        const auto length = (end == std::string::npos ? text.size() : end) - at;
        if (length == 0) return std::nullopt;
        words.push_back(text.substr(at, length));
        at += length;
    }
}

} // namespace

SpanishCopy::SpanishCopy(nlohmann::json table) : table_(table.is_object() ? std::move(table) : nlohmann::json::object()) {}

std::optional<std::string> SpanishCopy::translate(const std::string& text) const {
    if (const auto exact = table_.find(text); exact != table_.end() && exact->is_string()) {
        return exact->get<std::string>();
    }
    for (const auto& [english, spanish] : table_.items()) {
        if (!spanish.is_string() || english.find(kWord) == std::string::npos) continue;
        const auto words = wordsOf(english, text);
        if (!words) continue;
        std::string out = spanish.get<std::string>();
        std::size_t at = 0;
        for (const auto& word : *words) {
            at = out.find(kWord, at);
            if (at == std::string::npos) break;
            out.replace(at, kWord.size(), word);
            at += word.size();
        }
        return out;
    }
    return std::nullopt;
}

void SpanishCopy::apply(nlohmann::json& document) const {
    if (document.is_string()) {
        if (auto spanish = translate(document.get<std::string>())) document = std::move(*spanish);
        return;
    }
    if (document.is_structured()) {
        for (auto& child : document) apply(child);
    }
}

} // namespace sandbox
