#include "PdfDocuments.hpp"
#include "ScreenRenderTest.hpp"

#include "Platform/Qt/QtDocumentPagesWorker.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Rizirara/Domain/Accounts/Agreements/AgreementsInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "Sandbox/PdfWriter.hpp"
#include "Sandbox/Routes/DocumentText.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QPdfDocument>
#include <QPdfSelection>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sandbox_documents_tests {

using namespace std::chrono_literals;

// The bill and agreement documents the Sandbox makes, downloaded as the
// application downloads them and read by the application's document worker
// (its page count) and by the same engine (its text).
class SandboxDocumentsTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void TearDown() override {
        platform::DeviceInfo::reset();
        RenderedScreenTest::TearDown();
    }

    static void inSpanish() {
        platform::DeviceInfo info = platform::DeviceInfo::current();
        info.preferredLanguages = {"es-US"};
        platform::DeviceInfo::setCurrent(info);
    }

    // The file the application saved of the current line's bill.
    std::filesystem::path bill() {
        std::filesystem::path file;
        rizirara::PaymentInteractorImpl().downloadBillPDF([&](std::filesystem::path saved) { file = std::move(saved); },
                                                          [](std::shared_ptr<veltro::ErrorEntity>) {},
                                                          [](std::function<void()> work) { work(); });
        loop->runUntilIdle();
        EXPECT_FALSE(file.empty()) << "the bill was downloaded";
        return file;
    }

    // The page count the application's document worker reads; -1 when it could not.
    int pagesRead(const std::filesystem::path& file) {
        platform::QtDocumentPagesWorker worker;
        int pages = -1;
        bool failed = false;
        worker.onRead = [&](int count, const std::vector<QSizeF>&) { pages = count; };
        worker.onFailed = [&](platform::QtDocumentPagesWorker::Failure) { failed = true; };
        EXPECT_TRUE(worker.start(QString::fromStdString(file.string()), 500));
        EXPECT_TRUE(qttest::waitInWindow([&] { return pages >= 0 || failed; }, 20s).done);
        EXPECT_FALSE(failed) << file;
        return pages;
    }

    // Every page's text, as the engine reads it, a line for each line of text.
    static std::string textOf(const std::filesystem::path& file) {
        QPdfDocument document;
        EXPECT_EQ(document.load(QString::fromStdString(file.string())), QPdfDocument::Error::None) << file;
        std::string text;
        for (int page = 0; page < document.pageCount(); ++page) {
            text += document.getAllText(page).text().toStdString() + "\n";
        }
        return text;
    }

    // What the account's documents, as the Sandbox holds them, say its bill
    // shows: the total due and due date, and each of its lines and charges.
    std::vector<std::string> billFigures(const std::string& account) {
        const sandbox::DocumentText words(false);
        const auto status = server->documents().get(account, "billing")->at("financialStatus");
        const auto subscriptions = server->documents().get(account, "subscriptions").value_or(nlohmann::json::array());
        std::vector<std::string> figures = {sandbox::DocumentText::money(status["totalDue"].get<double>()),
                                            words.date(status["dueDate"].get<std::string>())};
        const auto bill = *server->documents().get(account, "bill");
        for (const auto& line : bill.at("lines")) {
            for (const auto& subscription : subscriptions) {
                if (subscription["id"] == line["subscriptionId"]) figures.push_back(subscription["nickName"]);
            }
            for (const auto& charge : line["charges"]) figures.push_back(charge["name"]);
        }
        return figures;
    }
};

// Owner1's bill and multi1's: each one page, with its own total, due date,
// lines and charges as the account's documents hold them, and not the other's.
TEST_F(SandboxDocumentsTest, EachAccountsBillShowsItsOwnTotalDueDateAndLines) {
    const auto owner1 = billFigures("100000001");
    const auto multi1 = billFigures("100000004");
    ASSERT_EQ(owner1[0], "$182.45");
    ASSERT_EQ(multi1[0], "$95.00");
    struct Case {
        const char* user;
        const char* account;
        const char* line;
        const char* phone;
        std::vector<std::string> shown;
        std::vector<std::string> notShown;
    };
    const Case cases[] = {
        {nullptr, "100000001", "SUB-100000001-01", "5555550100", owner1, {multi1[0], multi1[1], "Morgan's phone"}},
        {"multi1", "100000004", "SUB-100000004-01", "5555550400", multi1, {owner1[0], owner1[1], "Alex's phone"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account);
        if (c.user) signInUser(c.user);
        useAccount(c.account);
        rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo(c.line, c.phone, "");
        const auto file = bill();
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(pagesRead(file), 1);
        const auto text = textOf(file);
        for (const auto& shown : c.shown) EXPECT_NE(text.find(shown), std::string::npos) << shown << " in\n" << text;
        for (const auto& other : c.notShown) EXPECT_EQ(text.find(other), std::string::npos) << other << " in\n" << text;
    }
}

// A Spanish device gets the bill in Spanish, accents and all.
TEST_F(SandboxDocumentsTest, ASpanishRequestGetsTheBillInSpanish) {
    inSpanish();
    rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("SUB-100000001-01", "5555550100", "");
    const auto file = bill();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(pagesRead(file), 1);
    const auto text = textOf(file);
    const auto dueDate = server->documents().get("100000001", "billing")->at("financialStatus")["dueDate"];
    for (const std::string& shown : {std::string("Tu factura mensual"), std::string("Total a pagar"), std::string("$182.45"),
                                    sandbox::DocumentText(true).date(dueDate.get<std::string>()),
                                    std::string("Línea suspendida"), std::string("Protección Carapex"),
                                    std::string("Crédito por lealtad"), std::string("Página 1 de 1")}) {
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " in\n" << text;
    }
    EXPECT_EQ(text.find("Total due"), std::string::npos) << text;
}

// The loan's agreement: its device, terms and each of its payments, the last
// on the second page.
TEST_F(SandboxDocumentsTest, AnAgreementShowsItsDeviceTermsAndPayments) {
    std::filesystem::path file;
    rizirara::AgreementsInteractorImpl().getAgreements(
        "100000001", "2024-07-01", "CT-100000001-02", rizirara::ContractType::loan,
        [&](std::filesystem::path saved) { file = std::move(saved); }, [](std::shared_ptr<veltro::ErrorEntity>) {});
    loop->runUntilIdle();
    ASSERT_FALSE(file.empty()) << "the agreement was downloaded";
    EXPECT_EQ(pagesRead(file), 1);
    const auto text = textOf(file);
    // The loan's start as the contracts document holds it: its payments fall monthly from then.
    const auto start = server->documents().get("100000001", "contracts")->at("lines")["SUB-100000001-01"]["contracts"][1]["startDate"].get<std::string>();
    const auto due = [&](int months) { return sandbox::DocumentText(false).date(sandbox::DocumentText::monthsAfter(start, months)); };
    for (const std::string& shown : {std::string("Device installment agreement"), std::string("CT-100000001-02"),
                                    std::string("Alex's phone"), std::string("Testwatch"), std::string("$480.00"),
                                    std::string("$400.00"), std::string("$80.00"), std::string("20 of 24"),
                                    "Payment 20, due " + due(19) + " (paid) $20.00", "Payment 21, due " + due(20) + " $20.00",
                                    "Payment 24, due " + due(23) + " $20.00"}) {
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " in\n" << text;
    }
}

// A document longer than a page goes on over the pages it takes, each read
// by the worker and its last line on the last.
TEST_F(SandboxDocumentsTest, ALongDocumentHasThePagesItTakes) {
    sandbox::PdfWriter writer([](int page, int pages) { return std::to_string(page) + "/" + std::to_string(pages); },
                              "Cut.");
    for (int i = 1; i <= 150; ++i) writer.subRow("Payment " + std::to_string(i), "$35.00");
    ASSERT_EQ(writer.pages(), 4);
    const auto file = qttest::writePdf(platform::AppContainer::root() / "long.pdf", writer.file());
    EXPECT_EQ(pagesRead(file), 4);
    QPdfDocument document;
    ASSERT_EQ(document.load(QString::fromStdString(file.string())), QPdfDocument::Error::None);
    const auto last = document.getAllText(3).text().toStdString();
    EXPECT_NE(last.find("Payment 150"), std::string::npos) << last;
    EXPECT_NE(last.find("4/4"), std::string::npos) << last;
}

} // namespace sandbox_documents_tests
