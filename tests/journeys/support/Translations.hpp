#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace journeys {

// The world's words in English and in Spanish as the shipped program and the
// Sandbox hold them: the program's string tables (the same key in both),
// the Sandbox's content documents (the Spanish document's text at the place
// of the English one's) and the gateway's Spanish copy (English text to
// Spanish), the web site's pages by their titles and the chat's scripts
// line by line. Read once from the shipped files.
class Translations {
public:
    static const Translations& shipped();

    // The Spanish of an English text of the Sandbox's content or copy (the
    // program's own words are read by key, Journey::word); none when neither
    // holds it.
    std::optional<std::string> spanishOf(const std::string& english) const;
    // The same as the content's field `field` holds it ("Checkout" is the
    // checkout's title in one field and the cart's button in another, in
    // Spanish two words); none when no field of that name holds it, or its
    // fields give it more than one Spanish text.
    std::optional<std::string> spanishOf(const std::string& english, const std::string& field) const;
    // The English texts a Spanish screen must not show: each English text of
    // the tables, the content and the copy whose Spanish is another text,
    // leaving out any that the Spanish side also shows somewhere (a word both
    // languages use, a name).
    const std::set<std::string>& englishOnly() const { return englishOnly_; }
    // The English words left in a Spanish line ("Límite: $5.00 of $9.00" has
    // "of"): words of the translated English texts that no translated Spanish
    // text holds, in a line
    // that holds a word only the Spanish texts have, or whose words (two or
    // more) are all such English words. None in a line of neither language (a
    // name, an amount, a person's own word).
    std::vector<std::string> englishWordsIn(const std::string& line) const;

private:
    Translations();
    void pair(const std::string& english, const std::string& spanish, bool content);
    // A line of a chat's script: its words, or the texts of the form it sends.
    void pairChatLine(const std::string& english, const std::string& spanish);
    // The words of an account document's own names (nicknames, people's names, addresses) that no translation holds.
    void keptAsTheyAre(const nlohmann::json& document);
    // The words of a text, in lower case: letters, with an apostrophe inside a word ("don't").
    static std::vector<std::string> wordsOf(const std::string& text);

    std::map<std::string, std::string> contentSpanish_;
    // The content's English text and the field holding it, to its Spanish texts there.
    std::map<std::pair<std::string, std::string>, std::set<std::string>> fieldSpanish_;
    std::map<std::string, std::string> bothSides_;  // English text to a Spanish one, every source
    std::set<std::string> spanishTexts_;
    std::set<std::string> englishOnly_;
    std::set<std::string> englishWords_;  // of the translated texts, each side
    std::set<std::string> spanishWords_;
    std::set<std::string> worldWords_;  // of the accounts' own names
    std::set<std::string> englishOnlyWords_;
    std::set<std::string> spanishOnlyWords_;
};

} // namespace journeys
