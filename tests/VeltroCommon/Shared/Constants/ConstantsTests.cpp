/*
 * Compares shared constants with literals written out here, so a changed key, label, file name or
 * number shows up as a failing test. Plain constants are compared by content, one pair at a time.
 * The enums go through three functions that have to agree with each other: allCases gives the
 * cases in order, rawValue turns a case into its text or number, and fromRawValue turns that back
 * into the case or gives std::nullopt. expectRawValues ties the three together for one enum per
 * call. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "VeltroCommon/Shared/Constants/FieldMaskConstant.hpp"
#include "VeltroCommon/Shared/Constants/FileNames.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroCommon/Shared/Constants/LoginHelp.hpp"
#include "VeltroCommon/Shared/Constants/MACType.hpp"
#include "VeltroCommon/Shared/Constants/SecurityType.hpp"
#include "VeltroCommon/Shared/Constants/TabTypes.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"

namespace veltro {
namespace constants_tests {

// Stored preferences and tokens are found again only under these exact keys.
TEST(SharedConstants, UserDefaultsKeysThatStoredDataReliesOn) {
    using K = UserDefaultsConstants;
    // A key's name does not tell its value: userNameConstant is "username1", and
    // whatsNewVersionKey and whatNewVersion hold "whatsNewVersion" and "WhatsNewVersion", which
    // differ only in the case of the first letter. Take the text from this table when touching
    // stored data, not from the name. Using std::string_view on both sides compares characters,
    // not pointers.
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
    // EXPECT_EQ does not stop the loop, so one run reports every key that differs.
    for (const auto& [key, expected] : keys) {
        EXPECT_EQ(key, expected);
    }
}

TEST(SharedConstants, GlobalTexts) {
    const std::pair<std::string_view, std::string_view> texts[] = {
        {AUTH_MAG, "MAG"},
        {AUTH_LOGIN, "LOGIN"},
        {JSON_CONTENT_TYPE, "application/json;charset=UTF-8"},
        {SIGNIN_FAILURE_SERVER, "Sign in Failure-Server error"},
        {SIGNIN_FAILURE_INVALID, "Sign in Failure-Invalid Credentials"},
        {NAV_BAR_IMAGE, "veltro-fan-navbar"},
        {DEFAULT_PLACEHOLDER_SMALL_IMAGE, "ic_default"},
        {NUMBER_ONLY, "0123456789"},
        {CHAT_WINDOW_MINIMIZE_STATUS, "minimize"},
        {CHAT_WINDOW_RESTORE_STATUS, "restore"},
        {SETTINGS_LOCATION_SDK_ID, "LocationSDK"},
        {SETTINGS_ANALYTICS_ID_SWITCH, "AnalyticsIDSwitch"},
    };
    for (const auto& [text, expected] : texts) {
        EXPECT_EQ(text, expected);
    }
    EXPECT_EQ(ACCEPTED_CHARACTER_LIMIT, 255);
    // 52 letters, the no-break space and the space: 54 characters in 55 bytes.
    EXPECT_EQ(ACCEPTED_NAME_CHARACTERS.size(), 55u);
    // Offset 52 counts bytes: what follows the letters is C2 A0, the two bytes of the no-break
    // space, and then 20, the ordinary space. That order is checked too, so swapping the two
    // characters fails here.
    EXPECT_EQ(ACCEPTED_NAME_CHARACTERS.substr(52), "\xC2\xA0 ");
    // Plain range checks keep the result independent of the C locale, which std::isalpha would
    // follow.
    for (char c : ACCEPTED_NAME_CHARACTERS.substr(0, 52)) {
        EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) << c;
    }
}

TEST(SharedConstants, DocumentFileNames) {
    // The file names follow no single pattern: agreement gives a plural, salesDeviceAgreement
    // keeps its inner capitals and loanContractAgreement is all lower case and plural. A name
    // built from the case name would therefore miss the file.
    EXPECT_EQ(rawValue(FileNames::agreement), "agreements.pdf");
    EXPECT_EQ(rawValue(FileNames::salesDeviceAgreement), "salesDeviceAgreement.pdf");
    EXPECT_EQ(rawValue(FileNames::loanContractAgreement), "loancontractagreements.pdf");
    EXPECT_EQ(rawValue(FileNames::bill), "bill.pdf");
}

TEST(SharedConstants, TextRawValuesMatchExactly) {
    // fromRawValue gives an optional, which compares equal to a case only when it holds that case.
    // The enum has to be named as a template argument, since a text alone does not say which enum
    // is meant.
    EXPECT_EQ(fromRawValue<TabTypes>(std::string_view("Account")), TabTypes::Account);
    EXPECT_EQ(fromRawValue<TabTypes>(std::string_view("Billing")), TabTypes::Billing);
    EXPECT_EQ(fromRawValue<SecurityType>(std::string_view("LOGIN_2FA_INTERCEPT")), SecurityType::login_2fa_intercept);
    EXPECT_EQ(fromRawValue<SecurityType>(std::string_view("NO_LOGIN")), SecurityType::no_login);
    EXPECT_EQ(fromRawValue<MACType>(std::string_view("AUTOPAY")), MACType::autopay);
    EXPECT_EQ(fromRawValue<LoginHelp>(std::string_view("forgotusername")), LoginHelp::FORGOT_USERNAME);
    EXPECT_EQ(fromRawValue<LoginHelp>(std::string_view("createprofile")), LoginHelp::CREATE_PROFILE);

    // Lookup is exact: neither letter case nor surrounding space is forgiven. "Account" is found,
    // while "account" and " Account" give std::nullopt, and a case's own C++ name such as no_login
    // is not accepted in place of "NO_LOGIN".
    EXPECT_EQ(fromRawValue<TabTypes>(std::string_view("account")), std::nullopt);
    EXPECT_EQ(fromRawValue<TabTypes>(std::string_view(" Account")), std::nullopt);
    EXPECT_EQ(fromRawValue<SecurityType>(std::string_view("no_login")), std::nullopt);
    EXPECT_EQ(fromRawValue<MACType>(std::string_view("autopay")), std::nullopt);
    EXPECT_EQ(fromRawValue<LoginHelp>(std::string_view("forgotUsername")), std::nullopt);
    EXPECT_EQ(fromRawValue<LoginHelp>(std::string_view("FORGOTUSERNAME")), std::nullopt);
}

// Every case, in declaration order, with the raw value that is sent, stored or
// compared elsewhere; each raw value gives its case back.
template <typename E, typename R>
void expectRawValues(const std::vector<std::pair<E, R>>& expected) {
    const auto cases = allCases<E>();
    // This must be an ASSERT, because the loop below indexes cases with positions taken from
    // expected. A case added to allCases but not to the table fails here as well. The ASSERT
    // leaves only this function, so the calling test goes on to its next enum.
    ASSERT_EQ(cases.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [value, raw] = expected[i];
        // Comparing by position makes the declaration order part of the check: the same cases in
        // another order fail.
        EXPECT_EQ(cases[i], value) << i;
        EXPECT_EQ(rawValue(value), raw);
        // The way back also shows that raw values are distinct within the enum: if two cases
        // shared one, the lookup could give only one of them.
        EXPECT_EQ(fromRawValue<E>(raw), value) << raw;
    }
}

TEST(SharedConstants, EveryCaseHasItsRawValue) {
    using S = std::string_view;
    // Both template arguments are written out because the compiler cannot deduce them from a
    // nested braced list.
    expectRawValues<TabTypes, S>({{TabTypes::Account, "Account"},
                                  {TabTypes::Billing, "Billing"},
                                  {TabTypes::Usage, "Usage"},
                                  {TabTypes::Support, "Support"},
                                  {TabTypes::Shop, "Shop"}});
    expectRawValues<SecurityType, S>({{SecurityType::login_intercept, "LOGIN_INTERCEPT"},
                                      {SecurityType::login_2fa_intercept, "LOGIN_2FA_INTERCEPT"},
                                      {SecurityType::no_login, "NO_LOGIN"}});
    expectRawValues<MACType, S>({{MACType::autopay, "AUTOPAY"}});
    expectRawValues<LoginHelp, S>({{LoginHelp::FORGOT_USERNAME, "forgotusername"},
                                   {LoginHelp::FORGOT_PASSWORD, "forgotpassword"},
                                   {LoginHelp::CREATE_PROFILE, "createprofile"}});
    expectRawValues<FileNames, S>({{FileNames::agreement, "agreements.pdf"},
                                   {FileNames::salesDeviceAgreement, "salesDeviceAgreement.pdf"},
                                   {FileNames::loanContractAgreement, "loancontractagreements.pdf"},
                                   {FileNames::bill, "bill.pdf"}});
    // Here the raw values are numbers, so R is int and the same helper runs without any text. Each
    // case's name ends in its number.
    expectRawValues<FieldMaskConstant, int>({{FieldMaskConstant::maskTag200, 200},
                                             {FieldMaskConstant::maskTag201, 201},
                                             {FieldMaskConstant::maskTag202, 202},
                                             {FieldMaskConstant::maskTag203, 203},
                                             {FieldMaskConstant::maskTag204, 204}});
}

TEST(SharedConstants, FieldMaskTags) {
    EXPECT_EQ(fromRawValue<FieldMaskConstant>(200), FieldMaskConstant::maskTag200);
    EXPECT_EQ(fromRawValue<FieldMaskConstant>(204), FieldMaskConstant::maskTag204);
    // 199 and 205 are the neighbours just outside the accepted run 200 to 204, and 0 is what an
    // unset int would often hold. None of them may turn into a case.
    for (int tag : {0, 199, 205}) {
        EXPECT_EQ(fromRawValue<FieldMaskConstant>(tag), std::nullopt) << tag;
    }
}

} // namespace constants_tests
} // namespace veltro
