#include "tests/journeys/support/Translations.hpp"

#include "Platform/Text/DateFormatter.hpp"

#include "tests/journeys/support/ShownControls.hpp"
#include "tests/support/TestPaths.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace journeys {

namespace {

using nlohmann::json;

json readJSON(const std::filesystem::path& file) {
    // Parsed from the whole text at once: read through the stream a character
    // at a time, the files took most of the table's making.
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return json::parse(text, nullptr, false);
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

// The title of a web page ("" when it has none or is not there).
std::string pageTitle(const std::filesystem::path& page) {
    std::ifstream in(page);
    const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto open = html.find("<title>");
    if (open == std::string::npos) return {};
    const auto close = html.find("</title>", open);
    if (close == std::string::npos) return {};
    return html.substr(open + 7, close - open - 7);
}

// The words of a line without its markup: a form's question without the
// form around it, a link's words without the link.
std::string withoutMarkup(const std::string& text) {
    std::string words;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        else if (c == '>' && inTag) inTag = false;
        else if (!inTag) words += c;
    }
    return words;
}

// Each text of the English document with the Spanish document's text at the
// same place and the name of the field that holds it (an array's entries are
// held by the array's field).
template <typename Pair>
void pairLeaves(const json& english, const json& spanish, const Pair& pair, const std::string& field = {}) {
    if (english.is_object() && spanish.is_object()) {
        for (const auto& [name, value] : english.items()) {
            if (spanish.contains(name)) pairLeaves(value, spanish[name], pair, name);
        }
    } else if (english.is_array() && spanish.is_array()) {
        for (std::size_t i = 0; i < std::min(english.size(), spanish.size()); ++i) {
            pairLeaves(english[i], spanish[i], pair, field);
        }
    } else if (english.is_string() && spanish.is_string()) {
        pair(english.get<std::string>(), spanish.get<std::string>(), field);
    }
}

// Each text of the document that carries its Spanish text beside it, in an
// "es" object of the same fields (the gateway's banners).
template <typename Pair>
void pairInlineSpanish(const json& document, const Pair& pair) {
    if (document.is_array()) {
        for (const auto& value : document) pairInlineSpanish(value, pair);
    } else if (document.is_object()) {
        if (document.contains("es") && document["es"].is_object()) pairLeaves(document, document["es"], pair);
        for (const auto& [name, value] : document.items()) {
            if (name != "es") pairInlineSpanish(value, pair);
        }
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
                       [this](const std::string& english, const std::string& spanish, const std::string& field) {
                           pair(english, spanish, true);
                           if (!field.empty()) fieldSpanish_[{normalisedText(english), field}].insert(normalisedText(spanish));
                       });
        }
    }
    // The web site's pages by their titles: web/<page>.html in Spanish is web/es/<page>.html.
    {
        const auto english = fixtures / "web";
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(english, error)) {
            const auto relative = std::filesystem::relative(entry.path(), english);
            if (!entry.is_regular_file() || entry.path().extension() != ".html" || *relative.begin() == "es") continue;
            const auto englishTitle = pageTitle(entry.path());
            const auto spanishTitle = pageTitle(english / "es" / relative);
            if (!englishTitle.empty() && !spanishTitle.empty()) pair(englishTitle, spanishTitle, true);
        }
    }
    // The chat service's conversations: each topic's script in English and in Spanish, line by line.
    const auto chatTopics = readJSON(fixtures / "chat/topics.json");
    if (chatTopics.is_object()) {
        for (const auto& [topic, scripts] : chatTopics.items()) {
            if (!scripts.is_object() || !scripts.contains("en") || !scripts.contains("es")) continue;
            pairLeaves(readJSON(fixtures / scripts["en"].get<std::string>()),
                       readJSON(fixtures / scripts["es"].get<std::string>()),
                       [this](const std::string& english, const std::string& spanish, const std::string&) {
                           pairChatLine(english, spanish);
                       });
        }
    }
    for (const char* copy : {"gateway/copy-es.json", "gateway/usage-names-es.json"}) {
        const auto texts = readJSON(fixtures / copy);
        if (!texts.is_object()) continue;
        for (const auto& [english, spanish] : texts.items()) {
            if (spanish.is_string()) pair(english, spanish.get<std::string>(), true);
        }
    }
    // The account documents, read once for both of their uses below.
    std::vector<json> accountDocuments;
    {
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(fixtures / "gateway/accounts", error)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            accountDocuments.push_back(readJSON(entry.path()));
            pairInlineSpanish(accountDocuments.back(),
                              [this](const std::string& english, const std::string& spanish, const std::string&) {
                                  pair(english, spanish, true);
                              });
        }
    }
    for (const auto& [english, spanish] : bothSides_) {
        if (english != spanish && readsAsWords(english) && !spanishTexts_.contains(english)) englishOnly_.insert(english);
    }
    // The accounts' own names that the gateway serves as they are in either
    // language (the lines' nicknames, the people's names and addresses) are
    // the world's words, of neither language.
    for (const auto& document : accountDocuments) keptAsTheyAre(document);
    // The plans' names ("Unlimited Start") are the carrier's names for them in either language.
    keptAsTheyAre(readJSON(fixtures / "sales/plans.json"));
    // The Spanish months as the program's dates name them ("1 de may de 2025")
    // are Spanish words, whatever English text holds the same letters.
    for (const auto& month : platform::DateFormatter("MMM", "es_US", "UTC").shortMonthSymbols()) {
        for (auto& word : wordsOf(month)) spanishWords_.insert(std::move(word));
    }
    std::set<std::string> english;
    std::set_difference(englishWords_.begin(), englishWords_.end(), spanishWords_.begin(), spanishWords_.end(),
                        std::inserter(english, english.end()));
    std::set_difference(english.begin(), english.end(), worldWords_.begin(), worldWords_.end(),
                        std::inserter(englishOnlyWords_, englishOnlyWords_.end()));
    std::set_difference(spanishWords_.begin(), spanishWords_.end(), englishWords_.begin(), englishWords_.end(),
                        std::inserter(spanishOnlyWords_, spanishOnlyWords_.end()));
}

std::vector<std::string> Translations::wordsOf(const std::string& text) {
    std::vector<std::string> words;
    const QString all = QString::fromStdString(text);
    QString word;
    bool code = false;
    auto end = [&] {
        while (word.endsWith('\'')) word.chop(1);
        // One letter is no word to judge a language by ("a" is both, "I" a mark of a list),
        // and a code ("PAYMENT_ACTIVITY", "5G") is none at all.
        if (word.size() > 1 && !code) words.push_back(word.toLower().toStdString());
        word.clear();
        code = false;
    };
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QChar c = all[i];
        if (c == '_' || c.isDigit()) {
            code = true;
        } else if (c.isLetter()) {
            word += c;
        } else if ((c == '\'' || c == QChar(0x2019)) && !word.isEmpty()) {
            word += '\'';
        } else {
            end();
        }
    }
    end();
    return words;
}

std::vector<std::string> Translations::englishWordsIn(const std::string& line) const {
    const auto words = wordsOf(line);
    std::vector<std::string> english;
    bool spanishLine = false;
    for (const auto& word : words) {
        if (englishOnlyWords_.contains(word)) english.push_back(word);
        spanishLine = spanishLine || spanishOnlyWords_.contains(word);
    }
    // A line of English words only is English left over too ("SIGN IN" over a
    // Spanish section); one word alone may be a person's own ("Unit 4" of an address).
    if (!spanishLine && (english.size() < words.size() || english.size() < 2)) english.clear();
    return english;
}

void Translations::pair(const std::string& english, const std::string& spanish, bool content) {
    const auto en = normalisedText(english);
    const auto es = normalisedText(spanish);
    if (en.empty()) return;
    // A text the Spanish side also shows (kept in English somewhere) is no English left over.
    spanishTexts_.insert(es);
    bothSides_[en] = es;
    // The words of each language come from the texts translated: a text kept
    // as it is (a name, a code, a value) belongs to neither.
    if (en != es) {
        for (auto& word : wordsOf(en)) englishWords_.insert(std::move(word));
        for (auto& word : wordsOf(es)) spanishWords_.insert(std::move(word));
    }
    // A text that is also a code somewhere (the same in both documents) reads as its words' Spanish.
    if (content) {
        const auto [kept, added] = contentSpanish_.emplace(en, es);
        if (!added && kept->second == en) kept->second = es;
    }
}

void Translations::keptAsTheyAre(const json& document) {
    // What a person named or was named: a line's nickname, a person's name, a device's model, an address;
    // and what the carrier named: a plan.
    static const std::set<std::string> kOwnFields = {"nickname", "firstname", "lastname", "username",
                                                     "modelname", "address1", "address2", "city", "planname"};
    if (document.is_array()) {
        for (const auto& value : document) keptAsTheyAre(value);
        return;
    }
    if (!document.is_object()) return;
    for (const auto& [field, value] : document.items()) {
        std::string lower = field;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (value.is_string() && kOwnFields.contains(lower) && !bothSides_.contains(normalisedText(value.get<std::string>()))) {
            for (auto& word : wordsOf(value.get<std::string>())) worldWords_.insert(std::move(word));
        } else {
            keptAsTheyAre(value);
        }
    }
}

void Translations::pairChatLine(const std::string& english, const std::string& spanish) {
    // A form the agent sends is a document of its own in the line ({"data": ...}).
    const auto englishForm = json::parse(english, nullptr, false);
    const auto spanishForm = json::parse(spanish, nullptr, false);
    if (englishForm.is_object() && spanishForm.is_object()) {
        pairLeaves(englishForm, spanishForm,
                   [this](const std::string& e, const std::string& s, const std::string&) { pairChatLine(e, s); });
        return;
    }
    pair(withoutMarkup(english), withoutMarkup(spanish), true);
}

std::optional<std::string> Translations::spanishOf(const std::string& english) const {
    const auto found = contentSpanish_.find(normalisedText(english));
    if (found == contentSpanish_.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> Translations::spanishOf(const std::string& english, const std::string& field) const {
    const auto found = fieldSpanish_.find({normalisedText(english), field});
    // A field that says one English text in two Spanish ways names no single text.
    if (found == fieldSpanish_.end() || found->second.size() != 1) return std::nullopt;
    return *found->second.begin();
}

} // namespace journeys
