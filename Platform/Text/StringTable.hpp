#pragma once

#include <string>
#include <vector>

namespace platform {

// The program's texts by key, from its string tables in the resources folder
// (AppContainer::resourcesDirectory()): "<table>_es.json" while the device's
// first preferred language is Spanish, else "<table>_en.json", each a flat JSON
// object of key to text; the main table is "Localizable". The key itself comes
// back when the table lacks it, when the table is missing or unreadable, or when
// the entry is not text. A table is read once and then taken as its file for
// kRecheckSeconds of the program's clock (Clock::current()) without looking at
// the file: a table replaced or removed on disk is seen at the first text asked
// for after that, and a text's lookup makes no system call meanwhile. A table
// that is missing or does not parse is looked for again at each text.
class StringTable {
public:
    static constexpr double kRecheckSeconds = 1.0;

    static std::string text(const std::string& key, const std::string& table = "Localizable");
    // The text for `key` with each "%@" in turn replaced by the next of
    // `values` (a "%@" past the last value stays as written; a value is never
    // read as a format).
    static std::string format(const std::string& key, const std::vector<std::string>& values,
                              const std::string& table = "Localizable");
    // Whether the tables read are the Spanish ones.
    static bool spanish();
};

} // namespace platform
