#include <gtest/gtest.h>

#include "VeltroCommon/Data/Connection/SensitiveFields.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"
#include "tests/support/NestedJSON.hpp"

namespace veltro {
namespace sensitive_fields_tests {

TEST(SensitiveFields, CredentialHeadersInAnyLetterCase) {
    for (const char* name : {"access_token", "Authorization", "authorization", "COOKIE", "Set-Cookie",
                             "X-acf-sensor-data", "x-ACF-sensor-DATA"}) {
        EXPECT_TRUE(SensitiveFields::isSensitiveHeader(name)) << name;
    }
    for (const char* name : {"Content-Type", "MessageId", "access_token2", "Cookies", ""}) {
        EXPECT_FALSE(SensitiveFields::isSensitiveHeader(name)) << name;
    }
}

TEST(SensitiveFields, BodiesThatCarrySecrets) {
    struct Case {
        const char* body;
        bool sensitive;
    };
    const Case cases[] = {
        {R"({"userName":"amy","password":"x"})", true},
        {R"({"payment":{"card":{"CreditCardNumber":"4111111111111111"}}})", true},
        {R"({"lines":[{"mdn":"1"},{"account_pin":"1234"}]})", true},
        {R"({"questions":[{"id":1,"securityAnswer":"blue"}]})", true},
        {R"({"bank":{"routing-number":"021000021","ACCOUNTNUMBER":"1"}})", true},
        {"userName=amy&password=s%26cret", true},
        {"grant_type=password&username=amy&pass%77ord=x", true},
        {"cvv=123", true},
        {R"({"amount":5,"applePayInfo":{"paymentData":"{\"data\":\"x\"}"}})", true},
        {R"({"userName":"amy","passwordHint":"x"})", false},
        {R"({"accountId":"123","subscriberId":"9"})", false},
        {R"(["password"])", false},
        {"a=1&b=password", false},
        {"<user><name>amy</name></user>", false},
        {"", false},
        // Chat form answers and the chat service's token.
        {"Form_ID=2084&Exp_Date=%28%28masked%7B%5B11%2F2018%5D%7Dmasked%29%29", true},
        {R"x({"answers":["((masked{[4111]}masked))"]})x", true},
        {R"({"engagementID":"E1","nuance_access_token":"t"})", true},
        // A started password reset's id, in its answer and in the reset.
        {R"({"transactionId":"5f1c"})", true},
        {R"({"tradeInInfo":{"deviceCarrier":"Carrier One","deviceESN":"A1B2C3D4E5F6"}})", true},
        {"Form_ID=2085&Zip_Code=60601", false},
        {R"({"customerName":"Amy","orderId":"O-1"})", false},
        // The customer's contact details and street addresses.
        {R"({"customerName":"Amy","emailAddress":"amy@example.com"})", true},
        {R"({"contact":{"phone":"312-555-0177","email":"amy@example.com"}})", true},
        {R"({"code":"STANDARD","alternateShippingAddress":{"address1":"2456 N Halsted St","zip":"60614"}})", true},
        {R"({"contactInformation":{"firstName":"Amy","contactNumber":"3125550177"}})", true},
        {R"({"billing":{"Address_Line_1":"1200 W Addison St"}})", true},
        {R"({"phoneNumberFieldLabel":"Phone number","zip":"60614","city":"Chicago"})", false},
        // A line's number: the one a new line transfers in, or a line of the account.
        {R"({"validateAccountInfoOffline":true,"subscriptionPortInInfo":[{"uniqueId":"CART-1-P1","selectedLineType":"PORT","ptn":"3125550123"}]})",
         true},
        {R"({"carrier":"Lakeside Wireless","subscriptionPortInInfo":[{"uniqueId":"CART-1-P1","selectedLineType":"LCA"}]})",
         false},
        {R"({"subscribers":[{"id":"S1","ptn":"5555550100","nickName":"Amy"}]})", true},
        // The numbers of text-message notices and of a plan's messaging.
        {R"({"notification":{"preferenceType":"SMS","preferenceOpted":"5555550100"}})", true},
        {R"({"textCapablePTNs":["5555550100","5555550101"]})", true},
        {R"({"totalDigitalRights":2,"vcTextPtn":"5555550100"})", true},
        {R"({"notification":{"preferenceType":"SMS","preferenceStatus":"OPT_IN"}})", false},
        // A lease's installment agreement: its loan's number, made, signed or listed.
        {R"({"loanNumber":"LN100000001-1-1","salesTax":39.64})", true},
        {R"({"leaseSequenceNumber":"1","loanNumber":"LN100000001-1-1"})", true},
        {R"({"contracts":[{"ppoContractDetails":{"status":"P","loan_number":"LN1"}}]})", true},
        {R"({"leaseSequenceNumber":"1","loanSequenceNumber":2})", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SensitiveFields::bodyCarriesSensitiveFields(c.body), c.sensitive) << c.body;
    }
}

TEST(SensitiveFields, DeepBodiesAreWalkedToTheBottomOrNeverShown) {
    using testsupport::nestedArrays;
    using testsupport::nestedObjects;
    constexpr auto limit = static_cast<std::size_t>(JSONParser::maxDepth);
    // Readable documents are searched at every level.
    EXPECT_TRUE(SensitiveFields::bodyCarriesSensitiveFields(nestedObjects(limit, R"("pin":"1234")")));
    EXPECT_TRUE(SensitiveFields::bodyCarriesSensitiveFields(nestedArrays(limit - 1, R"({"token":"t"})")));
    EXPECT_FALSE(SensitiveFields::bodyCarriesSensitiveFields(nestedObjects(limit, R"("zip":"60601")")));
    // A document too deep to read may hide a secret anywhere: it counts as one.
    EXPECT_TRUE(SensitiveFields::bodyCarriesSensitiveFields(nestedArrays(testsupport::kStackBreakingDepth)));
    EXPECT_TRUE(SensitiveFields::bodyCarriesSensitiveFields(nestedObjects(testsupport::kStackBreakingDepth)));
}

TEST(SensitiveFields, MasksSensitiveQueryValuesOnly) {
    struct Case {
        const char* url;
        const char* masked;
    };
    const Case cases[] = {
        {"https://h/p?pin=1234&x=2#f", "https://h/p?pin=********&x=2#f"},
        {"https://h/p?a=1&Password=p&token=t", "https://h/p?a=1&Password=********&token=********"},
        {"https://h/p?a=1", "https://h/p?a=1"},
        {"https://h/p?promoCode=TRADE36&tradeInESN=A1B2C3D4E5F6&tradeInProductId=TRD-TP10",
         "https://h/p?promoCode=TRADE36&tradeInESN=********&tradeInProductId=TRD-TP10"},
        {"https://h/pin=1", "https://h/pin=1"},
        {"https://h/p?pin=", "https://h/p?pin="},
        {"https://h/t?customerName=Amy%20Lee&emailAddress=amy%40example.com&siteID=1",
         "https://h/t?customerName=********&emailAddress=********&siteID=1"},
        {"https://h/m?messageText=%28%28masked%7B%5B1234%5D%7Dmasked%29%29&output=json",
         "https://h/m?messageText=********&output=json"},
        {"https://h/m?messageText=hello&output=json", "https://h/m?messageText=hello&output=json"},
        // the device's position a store search is made at; a typed place stays
        {"https://h/stores?latitude=41.9362&longitude=-87.6481", "https://h/stores?latitude=********&longitude=********"},
        {"https://h/stores?zipCode=60657", "https://h/stores?zipCode=60657"},
        {"https://h/loan/document?leaseSequenceNumber=1&loanNumber=LN100000001-1-1",
         "https://h/loan/document?leaseSequenceNumber=1&loanNumber=********"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SensitiveFields::maskedURL(c.url), c.masked) << c.url;
    }
}

} // namespace sensitive_fields_tests
} // namespace veltro
