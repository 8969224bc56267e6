/*
 * Checks a phrase table that turns English texts into Spanish, for a single string and for a whole
 * JSON document. Both tests share one constant table with a plain phrase, a pattern whose {} marks
 * stand for one word each, and an entry with a number as its value. A text must match from its
 * first to its last character; translate answers an empty optional otherwise, and apply changes
 * the document in place.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/SpanishCopy.hpp"

namespace spanish_copy_tests {

using nlohmann::json;
using sandbox::SpanishCopy;

// The numeric entry has a key that a text can match, yet it must give no translation.
const SpanishCopy kCopy(json{{"Pick up in a store", "Recoger en una tienda"},
                             {"{} off each monthly bill for the {} months.", "{} de descuento durante {} meses."},
                             {"Not text", 3}});

TEST(SpanishCopy, TranslatesWholeTextsAndFillsEachWordInOrder) {
    const struct {
        const char* english;
        std::optional<std::string> spanish;
    } cases[] = {
        {"Pick up in a store", "Recoger en una tienda"},
        {"$5.00 off each monthly bill for the 24 months.", "$5.00 de descuento durante 24 meses."},
        {"Pick up in a store.", std::nullopt},                                 // another text
        {"pick up in a store", std::nullopt},                                  // another case
        {" off each monthly bill for the 24 months.", std::nullopt},           // a word missing
        {"$5.00 off each monthly bill for the 24 months. Or less.", std::nullopt},  // more after it
        {"$5.00 and more off each monthly bill for the 24 months.", std::nullopt},  // a word is one word
        {"Not text", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kCopy.translate(c.english), c.spanish) << c.english;
    }
}

TEST(SpanishCopy, AppliesToEveryTextOfADocumentButItsKeys) {
    // The phrase stands here as a key, inside an array and deeper under "options", so both skipped
    // levels and rewritten keys would show.
    json document = {{"Pick up in a store", {"Pick up in a store", 4, "Ship to my address"}},
                     {"options", {{{"deliveryDescription", "Pick up in a store"}, {"deliveryType", "PIS"}}}}};
    kCopy.apply(document);
    EXPECT_EQ(document, (json{{"Pick up in a store", {"Recoger en una tienda", 4, "Ship to my address"}},
                              {"options", {{{"deliveryDescription", "Recoger en una tienda"}, {"deliveryType", "PIS"}}}}}));
    // A bare string is a document too. It stays as it is here because the table is an array and so
    // holds no phrases.
    json notATable = "Pick up in a store";
    SpanishCopy(json::array()).apply(notATable);
    EXPECT_EQ(notATable, "Pick up in a store");
}

} // namespace spanish_copy_tests
