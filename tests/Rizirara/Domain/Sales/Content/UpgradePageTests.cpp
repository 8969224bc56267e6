/*
 * Checks how the upgrade page's JSON becomes a SalesContentEntity with four section records. The
 * tests start from the fixture document, change a copy of it or of one section, and decode that
 * copy through fromJSON, parse or the decode helper. Together they pin the rules: a known section
 * that is present must decode completely or the whole page fails, children with other ids stay as
 * raw JSON, and unknown keys are ignored. Spelling and letter case of keys count, since several
 * served keys differ from their field names.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/Content/Entities/CurrentDeviceContent.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/SalesContentEntity.hpp"
#include "tests/Rizirara/support/ContentFixtures.hpp"

namespace rizirara::testing {
namespace upgrade_page_tests {

using nlohmann::json;

// Goes through text rather than handing over the JSON object, so a changed section takes the same
// parse step as a served body. A section that doesn't decode gives an empty pointer, so check the
// result before reading it.
template <typename T>
std::shared_ptr<T> decode(const json& section) {
    return veltro::BaseEntity::parse<T>(section.dump());
}

// Every key of the record's table lands in its own field: the decoded texts
// equal the document's, and no two fields hold the same text (the fixture's
// texts are all different).
template <typename Properties, std::size_t N>
void expectEveryKeyInItsOwnField(const Properties& properties,
                                 const std::array<ContentSection::TextKey<Properties>, N>& keys,
                                 const json& document) {
    // Guards the comparison below. If two keys had the same text in the fixture, their fields
    // could be swapped and both comparisons would still pass.
    std::set<std::string> seen;
    for (const auto& [key, field] : keys) {
        // The at call throws for a key the document lacks, so a table row with no text in the
        // fixture fails the test instead of comparing against nothing.
        EXPECT_EQ(properties.*field, document.at(std::string(key)).template get<std::string>()) << key;
        EXPECT_TRUE(seen.insert(properties.*field).second) << key << " shares its text";
    }
}

// The properties object of the first component of a section.
json& propertiesOf(json& section, std::size_t component = 0) {
    // The result refers into the caller's section, so writes and erases through it change that
    // section. On a non-const object, the bracket operator adds a null member for an absent key,
    // so a misspelt name here would alter the document rather than fail.
    return section["components"][component]["ComponentProperties"];
}

TEST(UpgradePage, TheServedPageSplitsIntoItsFourSections) {
    auto page = SalesContentEntity::parse(ContentFixtures::text(ContentFixtures::kUpgradePage));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->id, "upgrade");
    EXPECT_EQ(page->lastModified, "2025-01-15T10:00:00Z");
    ASSERT_TRUE(page->currentDeviceEntity && page->newDeviceEntity && page->upgradeSummaryEntity &&
                page->cartContentEntity);
    ASSERT_EQ(page->components->size(), 5u);  // the page's other child is kept, not decoded
    EXPECT_EQ((*page->components)[4]["id"], "legalfooter");

    // These are named copies because propertiesOf takes a non-const reference and hands back a
    // reference into its argument.
    json cartSection = ContentFixtures::section("cart");
    json summarySection = ContentFixtures::section("upgradesummary");
    json deviceSection = ContentFixtures::section("selectdevice");
    expectEveryKeyInItsOwnField(page->cartContentEntity->components.componentProperties,
                                CartContentEntity::ComponentProperties::codingKeys(), propertiesOf(cartSection));
    expectEveryKeyInItsOwnField(page->upgradeSummaryEntity->components.componentProperties,
                                UpgradeSummaryContent::Component::ComponentProperties::codingKeys(),
                                propertiesOf(summarySection));
    const auto& device = page->newDeviceEntity->components().componentProperties;
    expectEveryKeyInItsOwnField(device, NewDeviceContent::NewdeviceComponentProperty::codingKeys(),
                                propertiesOf(deviceSection));
    // The legal lines are a list of maps, not a string, so the text key table can't hold them and
    // they need a check of their own.
    ASSERT_EQ(device.reservedLegalText.size(), 1u);
    EXPECT_EQ(device.reservedLegalText[0].at("title"), "Reservation terms");

    // Keys that differ from the field names.
    const auto& cart = page->cartContentEntity->components.componentProperties;
    // The table check takes both key and field from codingKeys, so a key paired there with the
    // wrong field could pass it. The literal texts here don't depend on the table and catch such a
    // mix-up.
    EXPECT_EQ(cart.upgradeOnWebMessage,  // "unSprtDvcDescTxt"
              "Upgrades for this device are available on our website.");
    EXPECT_EQ(cart.shopIntentAALNotAllowed,  // "shopIntentAalLimit"
              "Your account can't add a line right now. Call us to learn more.");
    const auto& summary = page->upgradeSummaryEntity->components.componentProperties;
    EXPECT_EQ(summary.loanTcsText, "By placing your order, you agree to the device agreement for ${deviceName}.");
    EXPECT_EQ(summary.veltroCompleteLegalText,  // "legalVltCmplTxt"
              "Veltro Complete combines device protection and tech support for a monthly charge. Deductibles apply to "
              "each claim. Coverage starts when your device is activated, and you can cancel at any time.");
    EXPECT_EQ(device.dueLabeltext, "Due today");                               // "duetodaylabeltext"

    const auto& current = page->currentDeviceEntity->components.componentProperties;
    json currentSection = ContentFixtures::section("currentdevice");
    expectEveryKeyInItsOwnField(current, CurrentDeviceContent::Component::ComponentProperties::codingKeys(),
                                propertiesOf(currentSection));
    // Fields whose texts trade places on the screen when their keys do: the
    // dialog's buttons, its title and message, the two term labels.
    using Properties = CurrentDeviceContent::Component::ComponentProperties;
    // Written out by hand instead of being read from codingKeys. If the table gave the positive
    // button's key to the negative field and the other way round, decoding and the table check
    // would agree with each other, and this list would still fail.
    const std::pair<const char*, std::string Properties::*> screenTexts[] = {
        {"currentdevicedetailsheader", &Properties::currentDeviceDetailsHeader},
        {"currentdevicedetailsdescription", &Properties::currentDeviceDetailDescription},
        {"currentdeviceoptionsheader", &Properties::currentDeviceOptionsHeader},
        {"ppoibreturnoption1", &Properties::ppoibReturnOption1},
        {"ppoibreturnoption2", &Properties::ppoibReturnOption2},
        {"ppoibpositivebuttontext", &Properties::ppoibPositiveText},
        {"ppoibnegativebuttontext", &Properties::ppoibNegativeText},
        {"ppoibcanceldialogtext", &Properties::ppoibCancelDialogtext},
        {"ppoibcanceldialogmessagetext", &Properties::ppoibCancelDialogMessageText},
    };
    for (const auto& [key, field] : screenTexts) {
        EXPECT_EQ(current.*field, propertiesOf(currentSection).at(key)) << key;
    }
    // The placeholder comes through decoding unfilled, so putting in the device name is left to
    // whoever shows the text.
    EXPECT_EQ(current.currentDeviceDetailDescription, "Choose what happens to your ${deviceName}.");
    std::vector<std::string> codes;
    for (const auto& option : current.currentDeviceOptionMappings) codes.push_back(option.code);
    // Comparing whole vectors checks the number of options and their order as well as the codes.
    EXPECT_EQ(codes, (std::vector<std::string>{"LOAN_PAY_OFF", "LEASE_PAY_OFF", "LOAN_GIVE_BACK", "LEASE_TURN_IN",
                                               "CREATE_PPO_IB", "RETAIN_PPO_IB", "NO_DEVICE_RETURN_FEE"}));
    // An empty link text is a valid value. Leaving the key out is not, as the option case in the
    // failure test below shows.
    EXPECT_EQ(current.currentDeviceOptionMappings.back().detailsLinkText, "");
    // Each option's five texts under their own keys, placeholders kept.
    const json& options = propertiesOf(currentSection)["currentdeviceoptionmappings"];
    // Has to stop the test on a mismatch, because the loop uses one index for both lists and would
    // read past the end of a shorter decoded one.
    ASSERT_EQ(current.currentDeviceOptionMappings.size(), options.size());
    for (std::size_t i = 0; i < options.size(); ++i) {
        const auto& option = current.currentDeviceOptionMappings[i];
        const json& served = options[i];
        SCOPED_TRACE(option.code);
        EXPECT_EQ(option.code, served.at("currentdeviceoptionapicode"));
        EXPECT_EQ(option.displayName, served.at("currentdeviceoptiondisplayname"));
        EXPECT_EQ(option.description, served.at("currentdeviceoptiondescription"));
        EXPECT_EQ(option.details, served.at("currentdeviceoptionadditionaldetails"));
        EXPECT_EQ(option.detailsLinkText, served.at("currentdeviceoptionadditionaldetailslinktext"));
        // Checks the fixture rather than the decoder: with equal texts, a swap of description and
        // details would go unseen by the comparisons above.
        EXPECT_NE(option.description, option.details) << "the fixture's texts differ";
    }
    EXPECT_NE(current.currentDeviceOptionMappings[0].description.find("${amountOwed}"), std::string::npos);
}

TEST(UpgradePage, TheSpanishPageHoldsItsOwnTexts) {
    auto english = SalesContentEntity::parse(ContentFixtures::text(ContentFixtures::kUpgradePage, "en"));
    auto spanish = SalesContentEntity::parse(ContentFixtures::text(ContentFixtures::kUpgradePage, "es"));
    ASSERT_TRUE(english && spanish);
    EXPECT_EQ(spanish->cartContentEntity->components.componentProperties.checkoutButtonText, "Pagar");
    // Compares the two languages with each other, so a Spanish page that still carried the English
    // header would fail without the text being spelled out here.
    EXPECT_NE(spanish->upgradeSummaryEntity->components.componentProperties.deviceSummaryHeader,
              english->upgradeSummaryEntity->components.componentProperties.deviceSummaryHeader);
}

// What makes a section (cart, checkout, device choice, current device) fail,
// alike for the four: each case changes one section of the served page.
TEST(UpgradePage, ASectionThatDoesNotDecodeFailsTheWholePage) {
    // The section field holds a child's id, and change edits that child in place.
    struct Case {
        const char* name;
        const char* section;
        std::function<void(json&)> change;
    };
    const std::vector<Case> cases = {
        {"a missing text", "cart", [](json& s) { propertiesOf(s).erase("noDeviceNeeded"); }},
        {"a null text", "upgradesummary", [](json& s) { propertiesOf(s)["submitbuttontext"] = nullptr; }},
        {"a number for a text", "selectdevice", [](json& s) { propertiesOf(s)["pdpReviewsLbl"] = 4; }},
        {"a key spelled like its field", "selectdevice",
         [](json& s) { propertiesOf(s)["dueLabeltext"] = propertiesOf(s)["duetodaylabeltext"];
                       // The text is copied to the new key before the old one goes, so the value
                       // is still there and the spelling of the key is all that differs.
                       propertiesOf(s).erase("duetodaylabeltext"); }},
        {"the key with its spelling mended", "upgradesummary",
         [](json& s) { auto& p = propertiesOf(s);
                       // The served key spells the word "diclaimer", and the decoder asks for
                       // exactly that. Correcting the spelling in the table alone would make
                       // served pages fail.
                       p["underninetydaysaddresschangedisclaimertext"] = p["underninetydaysaddresschangediclaimertext"];
                       p.erase("underninetydaysaddresschangediclaimertext"); }},
        {"a key in another letter case", "upgradesummary",
         [](json& s) { auto& p = propertiesOf(s); p["nbrstuptitle"] = p["nbrStUpTitle"]; p.erase("nbrStUpTitle"); }},
        {"componentProperties with a small c", "cart",
         [](json& s) { auto& c = s["components"][0]; c["componentProperties"] = c["ComponentProperties"];
                       // The contents are unchanged and just the first letter differs, so the
                       // failure shows that this key is matched by letter case.
                       c.erase("ComponentProperties"); }},
        {"components as one object", "upgradesummary", [](json& s) { s["components"] = s["components"][0]; }},
        {"an empty components array", "currentdevice", [](json& s) { s["components"] = json::array(); }},
        {"an empty components array", "cart", [](json& s) { s["components"] = json::array(); }},
        {"an incomplete second component", "selectdevice",
         [](json& s) { json second = s["components"][0]; second["ComponentProperties"].erase("plansHdr");
                       // Readers get the first component, yet the later ones are decoded too. Here
                       // the first is complete and the second lacks plansHdr, and that is enough
                       // to lose the page.
                       s["components"].push_back(second); }},
        {"a legal entry holding a number", "selectdevice",
         [](json& s) { propertiesOf(s)["reservedlegal"] = json::array({{{"title", 3}}}); }},
        {"an option without its link text", "currentdevice",
         [](json& s) { propertiesOf(s)["currentdeviceoptionmappings"][2].erase(
                           "currentdeviceoptionadditionaldetailslinktext"); }},
        {"a section without a title", "currentdevice", [](json& s) { s.erase("title"); }},
        {"a title that is a number", "upgradesummary", [](json& s) { s["title"] = 2; }},
    };
    const json served = ContentFixtures::json(ContentFixtures::kUpgradePage);
    // Proves that the unchanged page decodes, so a failure in the loop comes from the case's own
    // change.
    ASSERT_TRUE(SalesContentEntity::fromJSON(served));
    for (const auto& c : cases) {
        // A fresh copy for each case keeps one change from adding to the next.
        json page = served;
        for (auto& child : page["children"]) {
            // An id that matches no child would leave the page as served. It would then decode and
            // fail the expectation below, so a mistyped section name can't pass quietly.
            if (child["id"] == c.section) c.change(child);
        }
        EXPECT_FALSE(SalesContentEntity::fromJSON(page)) << c.section << ": " << c.name;
    }
}

TEST(UpgradePage, SectionsTakeTheirFirstComponentAndIgnoreUnknownKeys) {
    json cart = ContentFixtures::section("cart");
    json second = cart["components"][0];
    // The second component gets a different text so that the result tells which one was read:
    // "Checkout" means the first, "Second" the last.
    second["ComponentProperties"]["chkOutBtnTxt"] = "Second";
    cart["components"].push_back(second);
    cart["extra"] = true;
    propertiesOf(cart)["a48thText"] = "ignored";
    // Empty and blank texts are kept as they are, without trimming or a fallback. A text fails
    // when its key is missing, null or not a string.
    propertiesOf(cart)["shopIntentAddLine"] = "";
    propertiesOf(cart)["emptyCartMsgDesc"] = "   ";
    auto record = decode<CartContentEntity>(cart);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->components.componentProperties.checkoutButtonText, "Checkout");
    EXPECT_EQ(record->components.componentProperties.shopIntentAddLine, "");
    EXPECT_EQ(record->components.componentProperties.emptyCartMessageDescription, "   ");

    json current = ContentFixtures::section("currentdevice");
    // An empty option list is accepted, unlike an empty components array, which fails the section.
    propertiesOf(current)["currentdeviceoptionmappings"] = json::array();
    auto device = decode<CurrentDeviceContent>(current);
    ASSERT_TRUE(device);
    EXPECT_TRUE(device->components.componentProperties.currentDeviceOptionMappings.empty());

    json blank = ContentFixtures::section("upgradesummary");
    // The loop's value refers to the stored element, so the assignment changes blank itself. It
    // blanks each property at once, and the section still decodes.
    for (auto& [key, value] : propertiesOf(blank).items()) value = "";
    auto summary = decode<UpgradeSummaryContent>(blank);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->components.componentProperties.upgradeSummaryHeader, "");
}

// The reservation's legal lines come as the document gives them: none, or
// each entry in its order with the keys it carries, an empty entry included.
TEST(UpgradePage, TheReservationLegalLinesKeepTheirOrderAndKeys) {
    using Legal = std::vector<std::map<std::string, std::string>>;
    // Entries are compared in list order, but keys inside an entry are not, since a map sorts
    // them. In the last case line B comes before A, so sorted entries would fail.
    struct Case {
        const char* name;
        json given;
        Legal expected;
    };
    const std::vector<Case> cases = {
        {"no lines", json::array(), {}},
        {"two lines, the second empty",
         json::array({{{"title", "Terms"}, {"body", "Deposit refunded."}}, json::object()}),
         {{{"body", "Deposit refunded."}, {"title", "Terms"}}, {}}},
        {"the document's order", json::array({{{"line", "B"}}, {{"line", "A"}}}), {{{"line", "B"}}, {{"line", "A"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json section = ContentFixtures::section("selectdevice");
        propertiesOf(section)["reservedlegal"] = c.given;
        auto record = decode<NewDeviceContent>(section);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->components().componentProperties.reservedLegalText, c.expected);
    }
}

TEST(UpgradePage, TheEnvelopeNeedsItsIdentityAndChildrenWithTextIds) {
    const json cart = ContentFixtures::section("cart");
    const json base = {{"id", "upgrade"}, {"title", "Upgrade"}, {"children", json::array()}};

    // An empty children array still makes a page. All four section pointers are then empty, so
    // code that reads a section has to test its pointer first.
    auto empty = SalesContentEntity::fromJSON(base);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->currentDeviceEntity || empty->newDeviceEntity || empty->upgradeSummaryEntity ||
                 empty->cartContentEntity);
    EXPECT_TRUE(empty->components->empty());
    EXPECT_EQ(empty->lastModified, "");

    struct Case {
        const char* name;
        std::function<void(json&)> change;
        bool makesPage;
    };
    // Identity and children are strict, while a bad lastModified falls back to an empty text. In
    // the last case the components value is the number 1, which would fail a real section, so the
    // page can succeed just because "Currentdevice" doesn't match "currentdevice".
    const std::vector<Case> cases = {
        {"no children", [](json& p) { p.erase("children"); }, false},
        {"a child that is text", [](json& p) { p["children"].push_back("cart"); }, false},
        {"a title that is a number", [](json& p) { p["title"] = 1; }, false},
        {"no id", [](json& p) { p.erase("id"); }, false},
        {"a lastModified that is a number", [](json& p) { p["lastModified"] = 5; }, true},
        {"a lastModified that is null", [](json& p) { p["lastModified"] = nullptr; }, true},
        {"a child without an id", [&](json& p) { p["children"] = {cart, {{"title", "x"}}}; }, false},
        {"a child with a numeric id", [&](json& p) { p["children"] = {cart, {{"id", 7}}}; }, false},
        {"an id with a capital letter is skipped",
         [](json& p) { p["children"].push_back({{"id", "Currentdevice"}, {"components", 1}}); }, true},
    };
    for (const auto& c : cases) {
        json page = base;
        c.change(page);
        auto made = SalesContentEntity::fromJSON(page);
        EXPECT_EQ(static_cast<bool>(made), c.makesPage) << c.name;
        if (made) {
            // The base page has no lastModified and two cases give it a wrong type, so each page
            // made here ends with the empty fallback.
            EXPECT_EQ(made->lastModified, "") << c.name;
        }
    }

    json onlyDevice = base;
    // The braces build an array, not an object, because the first element is an object instead of
    // a pair led by a string.
    onlyDevice["children"] = {ContentFixtures::section("selectdevice"), {{"id", "other"}, {"n", 1}}};
    auto device = SalesContentEntity::fromJSON(onlyDevice);
    ASSERT_TRUE(device && device->newDeviceEntity);
    EXPECT_FALSE(device->cartContentEntity || device->currentDeviceEntity || device->upgradeSummaryEntity);
    // An undecoded child keeps its place and its full content, so the second child of the document
    // is found at index 1.
    EXPECT_EQ((*device->components)[1], (json{{"id", "other"}, {"n", 1}}));

    json twoCarts = base;
    json later = cart;
    propertiesOf(later)["chkOutBtnTxt"] = "Later";
    // Both children have the id "cart" and both decode, and the later one replaces the earlier.
    // This is the reverse of components within a section, where the first one counts.
    twoCarts["children"] = {cart, later};
    EXPECT_EQ(SalesContentEntity::fromJSON(twoCarts)->cartContentEntity->components.componentProperties.checkoutButtonText,
              "Later");

    // An array, broken text and a bare string are not objects. Each gives an empty pointer, and no
    // exception reaches the caller.
    for (const char* body : {"[]", "not json", "\"page\""}) {
        EXPECT_FALSE(SalesContentEntity::parse(body)) << body;
    }
}

} // namespace upgrade_page_tests
} // namespace rizirara::testing
