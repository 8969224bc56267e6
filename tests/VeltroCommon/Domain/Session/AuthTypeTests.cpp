/*
 * Checks the exact texts behind AuthType and that MuleAuthenticationEntity leaves its two optional
 * values as they were given.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "VeltroCommon/Domain/Session/AuthType.hpp"
#include "VeltroCommon/Domain/Session/MuleAuthenticationEntity.hpp"

namespace veltro {
namespace auth_type_tests {

// These texts name stored keychain items, so a changed spelling would no longer find tokens saved
// under the old one. The enumerator's own name, "MAGAUTHTOKEN", is not accepted in place of
// "magauthtoken".
TEST(AuthType, RawValuesAreTheKeychainItemNames) {
    const std::vector<std::pair<std::string, std::optional<AuthType>>> rows = {
        {"magauthtoken", AuthType::MAGAUTHTOKEN},
        {"loginauthtoken", AuthType::LOGINAUTHTOKEN},
        {"MAGAUTHTOKEN", std::nullopt},
        {"LOGIN", std::nullopt},
        {"MAG", std::nullopt},
        {"", std::nullopt},
        {"magauthtoken ", std::nullopt},
    };
    for (const auto& [raw, expected] : rows) {
        EXPECT_EQ(fromRawValue<AuthType>(raw), expected) << "\"" << raw << "\"";
    }
    EXPECT_EQ(rawValue(AuthType::MAGAUTHTOKEN), "magauthtoken");
    EXPECT_EQ(rawValue(AuthType::LOGINAUTHTOKEN), "loginauthtoken");
}

TEST(MuleAuthenticationEntity, KeepsAbsentAndEmptyApart) {
    MuleAuthenticationEntity none(std::nullopt, std::nullopt);
    EXPECT_EQ(none.meid, std::nullopt);
    EXPECT_EQ(none.mdn, std::nullopt);

    // An empty meid must not collapse into an absent one; the two would otherwise be
    // indistinguishable to a reader of the entity.
    MuleAuthenticationEntity empty("", "5551234567");
    EXPECT_EQ(empty.meid, std::optional<std::string>(""));
    EXPECT_EQ(empty.mdn, "5551234567");
}

} // namespace auth_type_tests
} // namespace veltro
