#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

namespace journeys {

// The world's words in English and in Spanish as the shipped program and the
// Sandbox hold them: the program's string tables (the same key in both),
// the Sandbox's content documents (the Spanish document's text at the place
// of the English one's) and the gateway's Spanish copy (English text to
// Spanish). Read once from the shipped files.
class Translations {
public:
    static const Translations& shipped();

    // The Spanish of an English text of the Sandbox's content or copy (the
    // program's own words are read by key, Journey::word); none when neither
    // holds it.
    std::optional<std::string> spanishOf(const std::string& english) const;
    // The English texts a Spanish screen must not show: each English text of
    // the tables, the content and the copy whose Spanish is another text,
    // leaving out any that the Spanish side also shows somewhere (a word both
    // languages use, a name).
    const std::set<std::string>& englishOnly() const { return englishOnly_; }

private:
    Translations();
    void pair(const std::string& english, const std::string& spanish, bool content);

    std::map<std::string, std::string> contentSpanish_;
    std::map<std::string, std::string> bothSides_;  // English text to a Spanish one, every source
    std::set<std::string> spanishTexts_;
    std::set<std::string> englishOnly_;
};

} // namespace journeys
