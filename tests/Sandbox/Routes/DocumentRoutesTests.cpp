#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/Sandbox/Routes/AccountRoutesFixture.hpp"

namespace sandboxtest {
namespace document_routes_tests {

using nlohmann::json;

constexpr const char* kPay = "/api/digital/pay/accounts/100000001";
constexpr const char* kBill = "/api/digital/mobile/v1/invoice/accounts/100000001/subscriptions/SUB-100000001-01/view-bill-pdf";

// Account 100000001's documents as PDF files after payments and payoffs.
class DocumentRoutes : public AccountRoutesFixture {
protected:
    std::string document(const std::string& target, int status = 200) {
        auto res = send("GET", target);
        EXPECT_TRUE(res);
        if (!res) return {};
        EXPECT_EQ(res->status, status) << target;
        return res->body;
    }
    // Whether the page shows `text` as one of its strings.
    static bool shows(const std::string& pdf, const std::string& text) {
        return pdf.find("(" + text + ") Tj") != std::string::npos;
    }
    // The owner, signed in, pays with the account's stored Visa.
    void pay(const std::string& path, double amount, const std::string& sequence = "") {
        token_ = login("owner1", "test-owner1-pass")["access_token"].get<std::string>();
        json body = {{"paymentMethodId", "PM-100000001-1"}, {"amount", amount}};
        if (!sequence.empty()) body["sequenceNumber"] = sequence;
        answer("POST", std::string(kPay) + path, 200, body.dump());
    }
};

// The bill keeps its own figures and tells the total due the Billing tab
// shows now: a payment since the bill is listed and lowers it; paying more
// than is due leaves nothing due and the rest as a credit.
TEST_F(DocumentRoutes, TheBillTellsTheTotalDueAfterThePaymentsSinceIt) {
    auto bill = document(kBill);
    EXPECT_EQ(bill.rfind("%PDF-1.4", 0), 0u);
    EXPECT_TRUE(shows(bill, "$182.45"));
    EXPECT_FALSE(shows(bill, "-$50.00"));

    pay("/payment?isGuestPay=false&isUsgBan=false", 50);
    bill = document(kBill);
    EXPECT_TRUE(shows(bill, "-$50.00")) << "the payment is listed";
    EXPECT_TRUE(shows(bill, "$132.45")) << "the total due after it";
    EXPECT_TRUE(shows(bill, "$182.45")) << "the bill's own amount stays";

    pay("/payment?isGuestPay=false&isUsgBan=false", 150);
    bill = document(kBill);
    EXPECT_TRUE(shows(bill, "Credit on your account"));
    EXPECT_TRUE(shows(bill, "$17.55"));
}

// A contract paid off has left its line, and its agreement with it; the
// line's other agreements are still served.
TEST_F(DocumentRoutes, APaidOffContractHasNoAgreementDocument) {
    const std::string agreements = "/api/digital/accounts/100000001/document?startDate=2024-07-01&documentId=";
    EXPECT_TRUE(shows(document(agreements + "CT-100000001-02&type=LOAN"), "$80.00"));
    pay("/subscriptions/SUB-100000001-01/payoff", 80, "2");
    document(agreements + "CT-100000001-02&type=LOAN", 404);
    EXPECT_TRUE(shows(document(agreements + "CT-100000001-01&type=LEASE"), "Zuva lease agreement"));
}

} // namespace document_routes_tests
} // namespace sandboxtest
