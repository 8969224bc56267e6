/*
 * Walks the JSON content documents under the default fixtures folder and collects each text that
 * breaks a wording rule, comparing the Spanish document with its English one by path. Complaints
 * gather in a Finding and are reported together at the end, so one run lists them all; a missing
 * folder or an unparsable document stops the walk at once. The later tests hand fixed phrases to
 * the testsupport rules and check both what is caught and what passes. Those rules answer with a
 * reason, and an empty string means the text is fine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Sandbox/SandboxOptions.hpp"
#include "tests/support/KeyLikeTexts.hpp"
#include "tests/support/ShopWording.hpp"

namespace content_copy_tests {

using nlohmann::json;
namespace fs = std::filesystem;

// Words only English copy has: a Spanish text holding one is untranslated
// (names of devices, plans and carriers hold none).
bool readsEnglish(const std::string& text) {
    // Entries are in lower case because each word is lowered before the lookup. "a" is a Spanish
    // word as well, so a true answer means something only for a text already known to equal its
    // English one, which the caller checks first.
    static const std::set<std::string> english = {
        "the",  "your", "you",   "a",     "an",      "to",     "of",    "and",     "for",   "with", "on",
        "is",   "are",  "this",  "be",    "will",    "can",    "not",   "more",    "see",    "get",   "add",  "change",
        "choose", "manage", "cancel", "complete", "order", "reserve", "select", "continue", "new", "line", "back",
        "what", "when", "how",   "next",  "happens", "first",  "price", "starting", "device", "devices"};
    // Taken by value, since the loop trims the word in place.
    for (auto word : testsupport::wordsOf(text)) {
        // A word of letters, perhaps before a stop or a comma; codes in capitals ("NEW") are no words.
        while (!word.empty() && std::ispunct(static_cast<unsigned char>(word.back()))) word.pop_back();
        // The empty test has to come first: all_of is true for an empty range. A word with a
        // digit, an apostrophe or an opening bracket in it, such as "5G" or "(the", is passed over
        // whole, because only trailing punctuation was trimmed.
        if (word.empty() || !std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isalpha(c); })) continue;
        // The length test keeps a lone capital as a word: "A" goes on and matches "a", "New" goes
        // on as "new", while "NEW" is skipped.
        if (word.size() > 1 && std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isupper(c); })) continue;
        std::string bare;
        for (char c : word) bare += char(std::tolower(static_cast<unsigned char>(c)));
        if (english.contains(bare)) return true;
    }
    return false;
}

// Parses without exceptions: a file that is missing or is not JSON gives a discarded value, so
// callers must test is_discarded() before they use the result.
json read(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in, nullptr, false);
}

// Collects complaints instead of failing on the first, one line each with the file, the path
// inside it and the reason.
struct Finding {
    std::vector<std::string> lines;
    void add(const fs::path& file, const std::string& where, const std::string& what) {
        lines.push_back(file.string() + " " + where + ": " + what);
    }
};

// Every text of a content document: its key, its path in the document and its value.
void eachText(const json& node, const std::string& key, const std::string& path,
              const std::function<void(const std::string&, const std::string&, const std::string&)>& visit) {
    // Numbers, booleans and nulls are passed over. The path grows in JSON Pointer form so that
    // at() can look it up in another document: {"tips":["Hi"]} visits key "tips", path "/tips/0",
    // value "Hi".
    if (node.is_object()) {
        for (const auto& [k, v] : node.items()) eachText(v, k, path + "/" + k, visit);
    } else if (node.is_array()) {
        // An element has no key of its own, so it is visited under the key of its array, and the
        // key rule still applies to it.
        for (std::size_t i = 0; i < node.size(); ++i) eachText(node[i], key, path + "/" + std::to_string(i), visit);
    } else if (node.is_string()) {
        visit(key, path, node.get<std::string>());
    }
}

// Returns a pointer into the document, not a copy, so it holds only while that document lives
// unchanged. An empty path gives the document itself.
const json* at(const json& document, const std::string& path) {
    try {
        return &document.at(json::json_pointer(path));
    } catch (const std::exception&) {
        // A missing key, an index past the end and a step into a plain value all throw, and all
        // count as "not there" for the caller.
        return nullptr;
    }
}

// The content documents a person reads, in both languages: no text is only
// its key's words or written otherwise than the shop writes it, no Spanish
// text is the English one behind "ES:" or left in English, and every Spanish
// document has the texts of its English one.
TEST(SandboxContentCopy, EveryTextIsCopyInBothLanguages) {
    const fs::path fixtures = sandbox::SandboxOptions::defaultFixturesDir();
    Finding found;
    for (const char* area : {"content", "salescontent"}) {
        const fs::path english = fixtures / area / "en";
        const fs::path spanish = fixtures / area / "es";
        // Checked before the walk because recursive_directory_iterator throws on a folder that
        // does not exist.
        ASSERT_TRUE(fs::is_directory(english) && fs::is_directory(spanish)) << area;
        for (const auto& entry : fs::recursive_directory_iterator(english)) {
            if (entry.path().extension() != ".json") continue;
            const json en = read(entry.path());
            ASSERT_FALSE(en.is_discarded()) << entry.path();
            eachText(en, "", "", [&](const std::string& key, const std::string& path, const std::string& value) {
                // The rules form one else-if chain, so a text is reported at most once, with the
                // first reason that fits.
                if (testsupport::spellsItsKey(key, value)) found.add(entry.path(), path, "\"" + value + "\" spells its key");
                else if (auto why = testsupport::keyLike(value); !why.empty()) found.add(entry.path(), path, "\"" + value + "\" " + why);
                else if (auto wrong = testsupport::misWritten(value); !wrong.empty()) found.add(entry.path(), path, "\"" + value + "\" " + wrong);
            });
            // The Spanish site's document of the same name (a document the
            // English site holds in Spanish, "es_us", is Spanish already).
            const std::string relative = fs::relative(entry.path(), english).string();
            // The same relative path under "es": en/a/b.json is compared with es/a/b.json.
            const fs::path counterpart = spanish / relative;
            // A document with no Spanish counterpart is skipped, not reported. Missing texts are
            // looked for only where the Spanish document exists.
            if (relative.find("es_us") != std::string::npos || !fs::exists(counterpart)) continue;
            const json es = read(counterpart);
            ASSERT_FALSE(es.is_discarded()) << counterpart;
            // The walk follows the English document, so a text that only the Spanish one has is
            // not visited here.
            eachText(en, "", "", [&](const std::string&, const std::string& path, const std::string& value) {
                const json* other = at(es, path);
                if (!other) {
                    found.add(counterpart, path, "missing (English \"" + value + "\")");
                    return;
                }
                // Something other than a string at the same path is left alone; only an absent
                // path counts as missing.
                if (!other->is_string()) return;
                const auto text = other->get<std::string>();
                // Searching backwards from position 0 can match only at the very start, so "ES:"
                // further on in a text does not count.
                if (text.rfind("ES:", 0) == 0) found.add(counterpart, path, "\"" + text + "\" is the English behind ES:");
                else if (text == value && readsEnglish(text)) found.add(counterpart, path, "\"" + text + "\" is left in English");
                else if (auto wrong = testsupport::misWritten(text); !wrong.empty()) found.add(counterpart, path, "\"" + text + "\" " + wrong);
            });
        }
    }
    // Joined into one message, so the single failure below shows the full list with its count.
    std::string all;
    for (const auto& line : found.lines) all += line + "\n";
    EXPECT_TRUE(found.lines.empty()) << found.lines.size() << " texts:\n" << all;
}

// The rule itself: keys' words are found, copy is left alone.
TEST(SandboxContentCopy, TheRuleTellsAKeysWordsFromCopy) {
    // Close pairs mark the edge of the rule: "Short description of Hotspot 15 GB" is a
    // placeholder, while "Description of the charges on this bill" is real copy. A change to the
    // rule should keep both answers.
    const struct {
        const char* text;
        bool keyLike;
    } cases[] = {
        {"Remove button text", true},       {"Device agreement header", true}, {"Personal firstname field label", true},
        {"Bopuis find store label", true},  {"Wireless tcs text", true},      {"Plans existing message", true},
        {"Number setup title detail", true}, {"Pickup day", false},            {"Send a message", false},
        {"Review your cart", false},        {"Print a return label", false},   {"Overview", false},
        {"Card number", false},             {"$15 per month", false},          {"Due today", false},
        {"Short description of Hotspot 15 GB", true}, {"Descripción larga de Carapex Básico", true},
        {"Description of the charges on this bill", false}, {"Covers accidental damage", false},
    };
    // keyLike gives a reason or an empty string, so "not empty" is what gets compared with the
    // expected flag.
    for (const auto& c : cases) EXPECT_EQ(!testsupport::keyLike(c.text).empty(), c.keyLike) << c.text;
    EXPECT_TRUE(testsupport::spellsItsKey("cancelButtonText", "Cancel button text"));
    EXPECT_TRUE(testsupport::spellsItsKey("no_store_label", "No store label"));
    EXPECT_FALSE(testsupport::spellsItsKey("zuvaLease", "Zuva lease agreements"));
    // Having the same words as the key is not enough to be reported: "Add new phone" under
    // addNewPhone is a fair label, unlike "Cancel button text" under cancelButtonText.
    EXPECT_FALSE(testsupport::spellsItsKey("addNewPhone", "Add new phone"));
    EXPECT_FALSE(testsupport::spellsItsKey("lease", "Lease"));
}

// The shop's words, each written one way on every screen in either language:
// what the rule finds, and the texts beside them it leaves alone.
TEST(SandboxContentCopy, TheRuleFindsAWordWrittenOtherwiseThanTheShopWritesIt) {
    // The rows come in near pairs that differ in one detail: "on: 4/30/28" passes and "on:4/30/28"
    // does not, yet links, "tel:" numbers and times keep their bare colon.
    const struct {
        const char* text;
        const char* found;  // a part of why, or null: written as the shop writes it
    } cases[] = {
        {"Pickup Sun, Jan 3, 9:00 PM", nullptr},
        {"Recoger dom, 3 ene, 9:00\u00a0PM", nullptr},
        {"Recoger dom, 3 ene, 9:00 p. m.", "AM or PM"},
        {"Empieza 7:30\u00a0p.\u00a0m.", "AM or PM"},
        {"Abierto de 9:00 a.m. a 9:00 p.m.", "AM or PM"},
        {"Visa-*1111", nullptr},
        {"Amex-*0005", nullptr},
        {"Mastercard-*4444", nullptr},
        {"VISA-*1111", "brand"},
        {"Pagado con AMEX-*0005", "brand"},
        {"MasterCard-*4444", "brand"},
        {"Upgrade eligible on: 4/30/28", nullptr},
        {"Upgrade eligible on:4/30/28", "colon"},
        {"Fecha de cambio:30/4/28", "colon"},
        {"First month:$70.00", "colon"},
        {"Primer mes: $70.00", nullptr},
        {"Store hours: Mon-Sat 9-21", nullptr},
        {"https://www.veltro.test/terms", nullptr},
        {"tel:1-800-555-0100", nullptr},
        {"Llama al tel:312-555-0101", nullptr},
        {"mailto:help@veltro.test", nullptr},
        {"Hotel:4 estrellas", "colon"},
        {"Order ORD-C-100000001-2", nullptr},
        {"Entrega estándar", nullptr},
        {"Canjea tu dispositivo", nullptr},
        {"Devuelve tu teléfono", nullptr},
        {"Entrega tu dispositivo", "Entrega"},
        {"Entrega de equipo", "Entrega"},
        {"pagando el monto de entrega", "Entrega"},
        {"entregando tu teléfono actual", "Entrega"},
        {"Paga $20.00 con este pedido y entrega tu ${deviceName}.", "Entrega"},
        {"Entrega y ahorra", "Entrega"},
        {"Hasta $300 de descuento con entrega", "Entrega"},
        {"Hasta $300 de descuento con tu canje", nullptr},
        {"Entrega a domicilio", nullptr},
        {"Fecha de entrega: 5 ene", nullptr},
    };
    for (const auto& c : cases) {
        const std::string why = testsupport::misWritten(c.text);
        if (c.found) {
            // Only a part of the reason is compared, so the rule may reword the rest of its
            // message as long as this word stays in it.
            EXPECT_NE(why.find(c.found), std::string::npos) << c.text << ": " << why;
        } else {
            // Compared with an empty string rather than tested with empty(), so a failure prints
            // the unwanted reason.
            EXPECT_EQ(why, "") << c.text;
        }
    }
}

// A text wrong only in its place: on its screen, after the choice that makes
// it wrong and not after a later one that undoes it, in its language.
TEST(SandboxContentCopy, AWordWrongOnlyInItsPlaceIsFoundThereAlone) {
    // Each list holds the choices in the order they were made, and that order matters:
    // tabletThenWatch has a tablet followed by a watch, and the tablet complaint no longer
    // applies.
    const std::vector<std::string> watch = {"All watches", "Testwatch 3", "Continue"};
    const std::vector<std::string> phone = {"Testwatch 3", "Leave shopping", "Testphone 13 256 GB"};
    const std::vector<std::string> declined = {"No protection", "Continue without protection", "Continue"};
    const std::vector<std::string> keptAfterAll = {"Continue without protection", "Keep protection"};
    const std::vector<std::string> tablet = {"All tablets", "Family tablet", "Testtab 12"};
    const std::vector<std::string> tabletInSpanish = {"Todas las tabletas", "Family tablet", "Testtab 12", "Agregar al carrito"};
    const std::vector<std::string> tabletThenWatch = {"Family tablet", "Leave shopping", "Todos los relojes", "Testwatch 3"};
    // Rows vary one condition at a time. "Your new phone" is wrong on the protection screen after
    // a watch was chosen, but not after a phone, nor on the pricing screen.
    const struct {
        const char* text;
        const char* screen;
        bool spanish;
        // Points at one of the vectors above, which have to be declared before the table and
        // outlive it.
        const std::vector<std::string>* choices;
        bool found;
    } cases[] = {
        {"Your new phone", "EquipmentProtectionViewController \"Protection\"", false, &watch, true},
        {"Tu nuevo teléfono", "EquipmentProtectionViewController", true, &watch, true},
        {"Your new phone", "EquipmentProtectionViewController", false, &phone, false},
        {"Your new phone", "PricingOptionsViewController", false, &watch, false},
        {"Veltro Complete combines device protection and tech support.", "OrderSummaryViewController", false, &declined, true},
        {"Veltro Complete combines device protection and tech support.", "OrderSummaryViewController", false, &keptAfterAll, false},
        {"Pay the full price today or spread the cost.", "PricingOptionsViewController", false, &tablet, true},
        {"Pay the full price today or spread the cost.", "PricingOptionsViewController", false, &tabletThenWatch, false},
        {"Paga el precio total hoy o divide el costo con un contrato.", "PricingOptionsViewController", true, &tabletInSpanish, true},
        {"Calendar", "EventEditViewController", true, &watch, true},
        {"Calendar", "EventEditViewController", false, &watch, false},
        {"Mi calendario", "EventEditViewController", true, &watch, false},
    };
    for (const auto& c : cases) {
        const std::string why = testsupport::misWrittenIn(c.text, c.screen, c.spanish, *c.choices);
        EXPECT_EQ(!why.empty(), c.found) << c.text << " on " << c.screen << ": " << why;
    }
}

} // namespace content_copy_tests
