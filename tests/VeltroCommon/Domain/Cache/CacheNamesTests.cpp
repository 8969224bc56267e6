/*
 * Pins down the cache name enumeration: which group each name falls in, how it is spelled, and how
 * text is turned back into a name. The tests walk the full list of cases, so a name that is added,
 * moved or respelled shows up here. Spelling matters because the raw text becomes part of cache
 * file names.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "VeltroCommon/Domain/Cache/CacheNames.hpp"

namespace veltro {
namespace cache_names_tests {

// Filters the full case list by group and keeps its order, so a comparison with a literal list
// checks the order as well as the members.
std::vector<std::string> namesOf(CacheType type) {
    std::vector<std::string> names;
    for (CacheNames name : allCases<CacheNames>()) {
        if (cacheType(name) == type) {
            names.emplace_back(rawValue(name));
        }
    }
    return names;
}

TEST(CacheNames, GroupsHoldExactlyTheirNamesInDeclarationOrder) {
    EXPECT_EQ(namesOf(CacheType::core),
              (std::vector<std::string>{"accountID", "subscriberID", "primarySubscriberID", "allSubscribers",
                                        "allUsers"}));
    EXPECT_EQ(namesOf(CacheType::salesUpperFunnel),
              (std::vector<std::string>{"lookupDevices", "lookupItems", "salesContent", "deviceDetailsContent",
                                        "serviceContent", "lookUpServices", "mandatoryServices", "aalTradeInContent",
                                        "addLineEligibilityInfo", "devices", "plansContent", "multipleDeviceDetails",
                                        "shopContent", "lumoraLookupDevices", "lumoraReservations",
                                        "equipmentProtection", "lumoraContent"}));
    EXPECT_EQ(namesOf(CacheType::salesLowerFunnel),
              (std::vector<std::string>{"salesPersonalInfo", "salesShipping", "salesShippingOptions",
                                        "cartPaymentOptions", "cartPaymentInfo", "deviceAgreementOptions",
                                        "termsAgreementOptions", "pricingAgreementOptions", "devicePaymentoptions",
                                        "cartSummary", "deviceShippingContent", "cartStatus", "autoUpgrade",
                                        "autoUpgradeStatus", "upgradeEligibilityInfo", "financingOffers",
                                        "financingOfferSelection", "financingOfferDetails", "cartDetails",
                                        "numberSetupOptions", "numberSetup", "salesDelivery", "salesDeliveryOptions",
                                        "storeAppointments"}));
    EXPECT_EQ(namesOf(CacheType::care).size(), 37u);
    // The groups add up to the whole: 5 core, 17 upper funnel, 24 lower funnel and 37 care names
    // make 83, so no name lies outside these four groups.
    EXPECT_EQ(allCases<CacheNames>().size(), 83u);
}

TEST(CacheNames, RawValuesAreUniquePlainNamesThatRoundTrip) {
    std::set<std::string> seen;
    for (CacheNames name : allCases<CacheNames>()) {
        std::string raw(rawValue(name));
        // The second part of the insert result is false when the text was already there, which is
        // how a duplicate is caught.
        EXPECT_TRUE(seen.insert(raw).second) << raw;
        EXPECT_EQ(fromRawValue<CacheNames>(raw), name) << raw;
        // Part of every cache file name: letters only, so no name can make a
        // path separator or a dot segment.
        for (char c : raw) {
            // The cast is needed because isalpha is undefined for a negative char.
            EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c))) << raw;
        }
    }
}

TEST(CacheNames, FromRawValueIsExact) {
    // Pairs that differ only in the case of one letter show that lookup neither folds case nor
    // corrects odd spellings: devicePaymentoptions is found, devicePaymentOptions is not.
    const std::map<std::string, std::optional<CacheNames>> rows = {
        {"profile", CacheNames::profile},
        {"Profile", std::nullopt},
        {"lookUpServices", CacheNames::lookUpServices},
        {"lookupServices", std::nullopt},
        {"devicePaymentoptions", CacheNames::devicePaymentoptions},
        {"devicePaymentOptions", std::nullopt},
        {"CTA", CacheNames::CTA},
        {"ATSTexclusions", CacheNames::ATSTexclusions},
        {"", std::nullopt},
    };
    for (const auto& [raw, expected] : rows) {
        EXPECT_EQ(fromRawValue<CacheNames>(raw), expected) << raw;
    }
    EXPECT_EQ(cacheType(CacheNames::profile), CacheType::care);
}

} // namespace cache_names_tests
} // namespace veltro
