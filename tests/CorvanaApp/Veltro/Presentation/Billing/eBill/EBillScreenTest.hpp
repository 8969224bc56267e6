/*
 * Scripts a fake gateway with what one load of the paperless screens reads and gives back the
 * changes those screens wrote. SetUp prepares the text table and the scenes of the three screens
 * that can be opened from the main one. A test then builds a body with settings, hands it to
 * answer and opens a screen, in that order, because the screen loads from whatever is scripted at
 * that moment. The address helpers serve both the scripting and the filter in sentChanges, so the
 * two stay in step.
 */
#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/CancelEBillViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillLanguageViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsViewController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {

// The paperless screens over a scripted gateway: the bill summary, the e-bill
// settings and the lines of account kAccount, with texts of the test's own so
// a wrong key shows. The delivery, language and cancel screens are stand-ins
// of their classes that only record what they were handed.
class EBillScreenTest : public ScreenTest {
protected:
    using json = nlohmann::json;
    using Answer = rizirara::testing::Answer;

    // The base set-up has to come first, since the next statement already writes into the
    // resources folder.
    void SetUp() override {
        ScreenTest::SetUp();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before any screen can read it. Tests tap rows and buttons by these texts,
        // such as "Deliver to" and "Leave", so changing one means changing the tests.
        // EBill.Language.Spanish has no entry here, and a test expects the row to show that key
        // itself.
        std::ofstream(resources / "Localizable_en.json") << json{
            {"EBill.Enroll.Title", "Enrol"},
            {"Manage.eBill.Title", "Manage"},
            {"EBill.Enroll.Text", "Go paperless"},
            {"EBill.Enroll.Text1", "Where to"},
            {"AutoPay.EBill.ASL.Message", "Save %@ a month"},
            {"EBill.Enroll.DeliverTo", "Deliver to"},
            {"EBill.Language", "Bill language"},
            {"EBill.Cancel", "Back to paper"},
            {"EBill.Check.Free.Alert", "Stop the service?"},
            {"Billing.QuickPay.Confirm", "Confirm"},
            {"Cancel", "Leave"},
            {"Save", "Save"},
            {"OK", "OK"},
            {"eBill.Confirmation.Title", "Enrolled"},
            {"EBill.Enrollment.Successful", "All set"},
            {"EBill.Confirmation.ByEmail", "By e-mail from now on"},
            {"EBill.Confirmation.ByText", "By text from now on"},
            {"EBill.Confirmation.Text2", "Note two"},
            {"EBill.Confirmation.Text3", "Note three"},
            {"UsageLanding.Text", "TEXT"},
            {"AccountPreferences.EmailTitle", "E-Mail"},
            {"Ebill.Cancelled", "Paper is back"},
            {"Ebill.Cancel.Message", "Mailed from now on"}}.dump();
        platform::Storyboard::registerScene(
            "EBillOptions", "EBillOptions",
            [] {
                auto screen = AppBaseViewController::fromInterfaceFile<EBillOptionsViewController>();
                // Tests answer for this screen through presenter()->delegate(), so it needs a
                // presenter; the other two scenes get none here.
                screen->setPresenterObject(std::make_shared<EBillOptionsPresenter>());
                return screen;
            },
            true);
        platform::Storyboard::registerScene(
            "EBillLanguage", "EBillLanguage",
            [] { return AppBaseViewController::fromInterfaceFile<EBillLanguageViewController>(); }, true);
        platform::Storyboard::registerScene(
            "CancelEBill", "CancelEBill",
            [] { return AppBaseViewController::fromInterfaceFile<CancelEBillViewController>(); }, true);
    }

    std::string summaryURL() const { return gateway(std::string("/api/digital/accounts/") + kAccount + "/financial-status"); }
    std::string ebillURL() const { return gateway(std::string("/api/digital/accounts/") + kAccount + "/v2/e-bill"); }
    // Changes go to a path without "v2", unlike the settings read by ebillURL, so each is scripted
    // on its own.
    std::string putURL() const { return gateway(std::string("/api/digital/accounts/") + kAccount + "/e-bill"); }
    std::string linesURL() const {
        return gateway(std::string("/api/digital/sub/accounts/") + kAccount + "/subscriptions");
    }

    static json settings(const std::string& delivery, const json& options = nullptr,
                         const std::string& language = "ENGLISH") {
        json value = {{"billDeliveryType", delivery}, {"billLanguage", language},   {"billFormatType", "BUSINESS"},
                      {"summaryPaperBillPrice", 0},   {"detailedPaperBillPrice", 2.0}};
        // With null options the key is left out altogether, which gives the tests an account with
        // neither an address nor a number on file.
        if (!options.is_null()) value["eBillOptions"] = options;
        return value;
    }
    static json line(const std::string& ptn, bool primary) {
        return {{"id", "S-" + ptn}, {"ptn", ptn}, {"nickName", "Line " + ptn}, {"itemId", "I-" + ptn},
                {"primary", primary}};
    }
    // The answers of the next load pass.
    void answer(const json& ebill, const json& lines = json::array({line("2065550100", true)}), bool asl = false) {
        // Some tests load several screens in a row, so earlier answers are dropped before the new
        // ones are scripted.
        forgetCachedAnswers();
        // Everything is scripted to succeed. A test that wants a failure scripts that one address
        // again after this call, as the failed load and failed save tests do.
        fake->script(summaryURL(), Answer::respond(200, json{{"aslAccount", asl}, {"totalDue", 80},
                                                             {"recentPaymentsTotal", 0}, {"dueDate", "2026-03-15"},
                                                             {"lastPayment", 0}, {"recentBillSequenceNumber", 2}}
                                                            .dump()));
        fake->script(ebillURL(), Answer::respond(200, ebill.dump()));
        fake->script(linesURL(), Answer::respond(200, lines.dump()));
        fake->script(putURL(), Answer::respond(200, "{}"), "PUT");
    }

    // The bodies of the settings changes sent so far.
    std::vector<json> sentChanges() const {
        std::vector<json> bodies;
        for (const auto& request : fake->requests()) {
            if (request.method == "PUT" && request.url == putURL()) {
                // A change without a body is kept as JSON null instead of being skipped, so the
                // size of the result still equals the number of writes.
                bodies.push_back(json::parse(request.body.value_or("null")));
            }
        }
        return bodies;
    }
};

} // namespace veltro::testing
