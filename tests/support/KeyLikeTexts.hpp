#pragma once

// Texts that read like the key of a content value rather than its copy
// ("Remove button text", "Device agreement header"): the rule the Sandbox's
// content check and the journeys' sweep hold every shown text to.

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

inline std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Why `text` reads like a key's words; empty when it reads as copy. A key's
// words are a few bare words (no figure, no sign), capitalised only at the
// start, ending in a word that names a kind of text ("header", "button
// text") and without the small words copy has ("your", "the", "a").
inline std::string keyLike(std::string_view text) {
    // A text that says what kind of text it is and whose it is ("Short
    // description of Hotspot 15 GB") stands where its copy should.
    std::string lower;
    for (char c : text.substr(0, 40)) lower += char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* start : {"short description of ", "long description of ", "descripción breve de ",
                              "descripción larga de "}) {
        if (lower.rfind(start, 0) == 0) return "names its own kind (\"" + std::string(start) + "…\") instead of its copy";
    }
    const auto words = wordsOf(text);
    if (words.size() < 2 || words.size() > 7) return {};
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (std::size_t k = 0; k < words[i].size(); ++k) {
            const auto u = static_cast<unsigned char>(words[i][k]);
            if (!std::isalpha(u)) return {};
            if (std::isupper(u) && (i > 0 || k > 0)) return {};
        }
    }
    static const std::set<std::string> small = {"a",  "an",   "the", "your", "my", "our", "this", "to",  "of",
                                                "in", "for", "on",  "and",  "or", "is",  "you",  "it", "with"};
    std::string first = words[0];
    std::transform(first.begin(), first.end(), first.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (small.contains(first)) return {};
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (small.contains(words[i])) return {};
    }
    static const std::set<std::string> twoWordEnds = {"button text", "label text", "field label", "link text",
                                                      "header text", "title text",  "error text",  "error message"};
    const std::string lastTwo = words[words.size() - 2] + " " + words.back();
    if (twoWordEnds.contains(lastTwo)) return "ends in \"" + lastTwo + "\" as a key does";
    static const std::set<std::string> ends = {"header", "label", "hdr", "lbl", "desc"};
    if (ends.contains(words.back())) return "ends in \"" + words.back() + "\" as a key does";
    static const std::set<std::string> longEnds = {"text", "message", "detail", "title", "subtitle", "description"};
    if (words.size() >= 3 && longEnds.contains(words.back())) return "ends in \"" + words.back() + "\" as a key does";
    return {};
}

// Whether `value` only spells its key's words ("cancelButtonText": "Cancel
// button text") for a key that names a kind of text ("…Text", "…_label").
// A key that is itself a phrase ("addNewPhone": "Add new phone") may be.
inline bool spellsItsKey(std::string_view key, std::string_view value) {
    std::string keyLetters;
    std::vector<std::string> keyWords(1);
    for (std::size_t i = 0; i < key.size(); ++i) {
        const auto c = static_cast<unsigned char>(key[i]);
        if (!std::isalpha(c)) {
            if (!keyWords.back().empty()) keyWords.emplace_back();
            continue;
        }
        if (std::isupper(c) && i > 0 && std::islower(static_cast<unsigned char>(key[i - 1]))) keyWords.emplace_back();
        keyWords.back() += char(std::tolower(c));
        keyLetters += char(std::tolower(c));
    }
    if (keyWords.back().empty()) keyWords.pop_back();
    static const std::set<std::string> kinds = {"text", "label", "header", "title", "message", "button", "btn",
                                                "lbl",  "hdr",   "desc",   "description", "subtitle", "detail"};
    if (keyWords.size() < 2 || !kinds.contains(keyWords.back())) return false;
    std::string valueLetters;
    for (char c : value) {
        if (std::isalpha(static_cast<unsigned char>(c))) valueLetters += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return !valueLetters.empty() && keyLetters == valueLetters && wordsOf(value).size() >= 2;
}

} // namespace testsupport
