#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include "tests/PlatformQt/PdfDocuments.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bill_document_journey {

using journeys::Journey;

constexpr const char* kBill =
    "/api/digital/mobile/v1/invoice/accounts/{accountId}/subscriptions/{subscriptionId}/view-bill-pdf";

class BillDocumentJourney : public journeys::DesktopLanguage {};

bool showsDocument(Journey& j) { return j.screen().find("DocumentPreviewController") != std::string::npos; }

// The next bill the Sandbox sends is this one.
bool nextBillIs(Journey& j, const std::string& body) {
    return j.sandbox().control("faults", {{"method", "GET"}, {"path", kBill}, {"status", 200}, {"body", body}, {"times", 1}});
}

constexpr const char* kBillRequests = "/api/digital/mobile/v1/invoice/accounts/*/subscriptions/*/view-bill-pdf";

// How the Sandbox's answer to the `index`th bill asked for went out ("" for one it did not trickle).
std::string deliveryOfBill(Journey& j, std::size_t index) {
    const auto asked = j.sandbox().requests("GET", kBillRequests);
    return index < asked.size() ? asked[index].value("delivery", "") : "";
}

// Alex opens the bill from the Billing tab. Then a bill that trickles in:
// while it downloads, the window's Back arrow answers at once, and the
// download ends with the screen (the Sandbox sees its connection closed), so
// the bill asked for next is a download of its own, which shows. Then the
// bill that arrives is larger than the preview takes (16 MiB), and then one
// whose reading never ends (one page under 2,000 nested page-tree nodes).
// Each of those is the bill screen's error in its own words, the one message
// (no alert comes over it), and Alex goes back to the Billing tab.
TEST_P(BillDocumentJourney, AlexOpensTheBillAndBillsBeyondThePreviewAreTheScreensError) {
    const auto word = [](const char* key) { return Journey::word(key); };
    const std::string totalDue = word("Billing.Summary.YourTotalDue");
    const std::string viewBill = Journey::copy("View your bill");
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));
    // The screen's words in sight with nothing over them.
    const auto saysOnly = [&](const std::string& words) {
        return [&j, words] { return j.shows(words) && !j.showsAlert(); };
    };

    j.click(word("Tab.Billing")).waitFor(totalDue);
    j.click(viewBill);
    j.waitForDocumentPage().shot("the-bill");
    j.click(word("Back")).waitFor(totalDue);

    // A piece of the bill every half second: its 120 s would run out first.
    ASSERT_TRUE(j.sandbox().control("faults", {{"method", "GET"}, {"path", kBill}, {"trickleMs", 500}, {"times", 1}}));
    j.click(viewBill).waitFor(word("Usage.Processing")).waitUntil([&j] { return deliveryOfBill(j, 1) == "sending"; },
                                                                  "the bill trickling in");
    j.shot("a-bill-trickling-in");
    j.click(word("Back")).waitFor(totalDue);
    j.waitUntil([&j] { return deliveryOfBill(j, 1) == "closed"; }, "the Sandbox sees the bill's connection closed", 10);
    j.click(viewBill);
    j.waitForDocumentPage();
    j.click(word("Back")).waitFor(totalDue);

    ASSERT_TRUE(nextBillIs(j, "%PDF-1.4\n" + std::string(16 * 1024 * 1024, ' ')));
    j.click(viewBill).waitUntil(saysOnly(word("Download.PDF.Failed")), "the screen's words alone").shot("a-bill-over-16-mib");
    EXPECT_FALSE(showsDocument(j));
    j.click(word("Back")).waitFor(totalDue);

    ASSERT_TRUE(nextBillIs(j, qttest::pdfDeepPageTree(2000)));
    // Downloaded, but more than the preview may spend to show it: the screen says so.
    j.click(viewBill).waitUntil(saysOnly(word("Download.PDF.TooCostly")), "the screen's words alone").shot("a-bill-read-for-ever");
    EXPECT_FALSE(showsDocument(j));
    j.click(word("Back")).waitFor(totalDue);
    EXPECT_EQ(j.sandbox().requests("GET", kBillRequests).size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(, BillDocumentJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace bill_document_journey
