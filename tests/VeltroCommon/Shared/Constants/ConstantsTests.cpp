#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "VeltroCommon/Shared/Constants/FieldMaskConstant.hpp"
#include "VeltroCommon/Shared/Constants/FileNames.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroCommon/Shared/Constants/LoginHelp.hpp"
#include "VeltroCommon/Shared/Constants/MACType.hpp"
#include "VeltroCommon/Shared/Constants/SecurityType.hpp"
#include "VeltroCommon/Shared/Constants/TabTypes.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"

namespace veltro {
namespace {

// Stored preferences and tokens are found again only under these exact keys.
TEST(SharedConstants, UserDefaultsKeysThatStoredDataReliesOn) {
    using K = UserDefaultsConstants;
    const std::pair<std::string_view, std::string_view> keys[] = {
        {K::realTimeInd, "realTimeInd"},
        {K::appversionKey, "appversionInstalled"},
        {K::whatsNewVersionKey, "whatsNewVersion"},
        {K::whatNewVersion, "WhatsNewVersion"},
        {K::userNameConstant, "username1"},
        {K::touchIDSettingsKey, "TouchIDSettings"},
        {K::touchIDActiveKey, "TouchIDActive"},
        {K::touchIDState, "TouchIDState"},
        {K::previousLocale, "Previous"},
        {K::magTimestamp, "magtimestamp"},
        {K::loginTimestamp, "logintimestamp"},
        {K::environmentKey, "_environment_x"},
        {K::mdnKey, "_MDNNumber_x"},
        {K::storedCredentialsKey, "StoredCredentials"},
        {K::locationSDKPreference, "LocationSDKPreference"},
        {K::pendingLocationSDKPreference, "PendingLocationSDKPreference"},
        {K::sendAnalyticsIDPreference, "SendAnalyticsIDPreference"},
        {K::subscriberID, "SubscriberID"},
        {K::subscriberItemID, "SubscriberItemID"},
        {K::campaignKey, "campaignKey"},
    };
    for (const auto& [key, expected] : keys) {
        EXPECT_EQ(key, expected);
    }
}

TEST(SharedConstants, GlobalTexts) {
    EXPECT_EQ(AUTH_MAG, "MAG");
    EXPECT_EQ(AUTH_LOGIN, "LOGIN");
    EXPECT_EQ(ACCEPTED_CHARACTER_LIMIT, 255);
    // 52 letters, the no-break space and the space: 54 characters in 55 bytes.
    EXPECT_EQ(ACCEPTED_NAME_CHARACTERS.size(), 55u);
    EXPECT_EQ(ACCEPTED_NAME_CHARACTERS.substr(52), "\xC2\xA0 ");
    for (char c : ACCEPTED_NAME_CHARACTERS.substr(0, 52)) {
        EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) << c;
    }
}

TEST(SharedConstants, DocumentFileNames) {
    EXPECT_EQ(rawValue(FileNames::agreement), "agreements.pdf");
    EXPECT_EQ(rawValue(FileNames::salesDeviceAgreement), "salesDeviceAgreement.pdf");
    EXPECT_EQ(rawValue(FileNames::loanContractAgreement), "loancontractagreements.pdf");
    EXPECT_EQ(rawValue(FileNames::bill), "bill.pdf");
}

TEST(SharedConstants, TextRawValuesMatchExactly) {
    EXPECT_EQ(fromRawValue<TabTypes>(std::string_view("Account")), TabTypes::Account);
    EXPECT_EQ(fromRawValue<TabTypes>(std::string_view("Billing")), TabTypes::Billing);
    EXPECT_EQ(fromRawValue<SecurityType>(std::string_view("LOGIN_2FA_INTERCEPT")), SecurityType::login_2fa_intercept);
    EXPECT_EQ(fromRawValue<SecurityType>(std::string_view("NO_LOGIN")), SecurityType::no_login);
    EXPECT_EQ(fromRawValue<MACType>(std::string_view("AUTOPAY")), MACType::autopay);
    EXPECT_EQ(fromRawValue<LoginHelp>(std::string_view("forgotusername")), LoginHelp::FORGOT_USERNAME);
    EXPECT_EQ(fromRawValue<LoginHelp>(std::string_view("createprofile")), LoginHelp::CREATE_PROFILE);

    EXPECT_EQ(fromRawValue<TabTypes>(std::string_view("account")), std::nullopt);
    EXPECT_EQ(fromRawValue<TabTypes>(std::string_view(" Account")), std::nullopt);
    EXPECT_EQ(fromRawValue<SecurityType>(std::string_view("no_login")), std::nullopt);
    EXPECT_EQ(fromRawValue<MACType>(std::string_view("autopay")), std::nullopt);
    EXPECT_EQ(fromRawValue<LoginHelp>(std::string_view("forgotUsername")), std::nullopt);
    EXPECT_EQ(fromRawValue<LoginHelp>(std::string_view("FORGOTUSERNAME")), std::nullopt);
}

TEST(SharedConstants, FieldMaskTags) {
    EXPECT_EQ(fromRawValue<FieldMaskConstant>(200), FieldMaskConstant::maskTag200);
    EXPECT_EQ(fromRawValue<FieldMaskConstant>(204), FieldMaskConstant::maskTag204);
    for (int tag : {0, 199, 205}) {
        EXPECT_EQ(fromRawValue<FieldMaskConstant>(tag), std::nullopt) << tag;
    }
}

} // namespace
} // namespace veltro
