#include "tests/support/SpanishRegister.hpp"

#include <set>
#include <string_view>

namespace testsupport {

namespace {

// Lower case; compared with each word of a text, lowered the same way.
const std::set<std::string, std::less<>>& ustedForms() {
    static const std::set<std::string, std::less<>> forms{
        "usted",      "ustedes",     "ud.",         "desea",     "actualice",  "revise",    "ingrese",
        "seleccione", "verifique",   "inténtelo",   "elija",     "introduzca", "agréguelo", "elimínelo",
        "contáctenos", "comuníquese", "póngase",    "asegúrese", "permítanos", "díganos",   "cuéntenos",
        "traiga",     "obtenga",     "llame",       "visite",    "escriba",    "utilice",   "consulte",
        "presione"};
    return forms;
}

// ASCII and the Spanish capitals lowered; other bytes kept.
std::string lowered(std::string_view word) {
    static const std::pair<std::string_view, std::string_view> kCapitals[] = {
        {"Á", "á"}, {"É", "é"}, {"Í", "í"}, {"Ó", "ó"}, {"Ú", "ú"}, {"Ñ", "ñ"}, {"Ü", "ü"}};
    std::string out;
    for (std::size_t i = 0; i < word.size();) {
        bool replaced = false;
        for (const auto& [upper, lower] : kCapitals) {
            if (word.substr(i).starts_with(upper)) {
                out += lower;
                i += upper.size();
                replaced = true;
                break;
            }
        }
        if (replaced) continue;
        const char c = word[i++];
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

// A byte of a word: an ASCII letter or any byte of a UTF-8 character.
bool inWord(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80; }

} // namespace

std::vector<std::string> ustedWords(const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < text.size();) {
        if (!inWord(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && inWord(static_cast<unsigned char>(text[end]))) ++end;
        // Spanish punctuation is UTF-8 too: an opening "¿", "¡" or quote, a closing quote or "…".
        std::string_view shown = std::string_view(text).substr(i, end - i);
        for (bool trimmed = true; trimmed;) {
            trimmed = false;
            for (std::string_view mark : {"¿", "¡", "«", "»", "“", "”", "…"}) {
                if (shown.starts_with(mark)) {
                    shown.remove_prefix(mark.size());
                    trimmed = true;
                }
                if (shown.ends_with(mark)) {
                    shown.remove_suffix(mark.size());
                    trimmed = true;
                }
            }
        }
        std::string word = lowered(shown);
        // "Ud." keeps its dot.
        if (end < text.size() && text[end] == '.' && word == "ud") word += '.';
        if (ustedForms().contains(word)) found.emplace_back(shown);
        i = end;
    }
    return found;
}

} // namespace testsupport
