/*
 * Draws the paperless enrolment, confirmation and delivery pages from fixture answers and checks
 * what a person would read and click on them. Each test scripts the answers first, then creates a
 * screen, pushes it and draws it, since the checks read the drawn widgets. The delivery page is
 * examined both through its table's cells and, in the last test, through mouse clicks that lead
 * from the enrolment page to it and back.
 */
#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/ConfirmationEBillViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillViewController.hpp"
#include "Platform/UI/TableView.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "Sandbox/SandboxOptions.hpp"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace paperless_billing_render_tests {

using nlohmann::json;

// A file that can't be opened leaves the stream without input, and json::parse then throws, so a
// wrong path ends the test instead of giving empty data.
json readPaperlessFixture(const std::filesystem::path& relative) {
    std::ifstream in(sandbox::SandboxOptions::defaultFixturesDir() / relative);
    return json::parse(in);
}

// The paperless screens of the Sandbox's account 100000001 (paper bills, four
// lines, the first one primary) on the Billing tab's stack. The grabs are left
// in the build folder for a person to look at.
class PaperlessBillingRenderTest : public veltro::testing::ScreenRenderTest {
protected:
    // Has to run before a screen is pushed, so that the answers are ready when it asks. The
    // billing file holds two answers under separate keys, and at() throws if one is absent; the
    // subscriptions file is one answer as a whole.
    void answerFromSandbox() {
        const auto billing = readPaperlessFixture("gateway/accounts/100000001/billing.json");
        const auto lines = readPaperlessFixture("gateway/accounts/100000001/subscriptions.json");
        using rizirara::testing::Answer;
        fake->script(gateway("/api/digital/accounts/100000001/financial-status"),
                     Answer::respond(200, billing.at("financialStatus").dump()));
        fake->script(gateway("/api/digital/accounts/100000001/v2/e-bill"), Answer::respond(200, billing.at("ebill").dump()));
        fake->script(gateway("/api/digital/sub/accounts/100000001/subscriptions"), Answer::respond(200, lines.dump()));
    }
};

TEST_F(PaperlessBillingRenderTest, TheEnrolmentPageAndItsConfirmation) {
    answerFromSandbox();
    auto paperless = std::dynamic_pointer_cast<veltro::EBillViewController>(
        veltro::Utils::getStoryboardInitialViewController("EBill"));
    ASSERT_TRUE(paperless);
    push(paperless);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Deliver to"));
    EXPECT_TRUE(qttest::showsLabel(root(), "555-555-0100"));
    EXPECT_TRUE(qttest::showsLabel(root(), "English"));
    EXPECT_GT(qttest::saveGrab(root(), "paperless-enrol"), 0u);

    auto confirmation = std::dynamic_pointer_cast<veltro::ConfirmationEBillViewController>(
        veltro::Utils::getStoryboardInitialViewController("ConfirmationEBill"));
    ASSERT_TRUE(confirmation);
    // Both values are set before the push, so the first draw already has the method and knows that
    // this confirms an enrolment and not a cancellation.
    confirmation->setSelectedEBillMethod("555-555-0102");
    confirmation->setIsCancelConfirmation(false);
    push(confirmation);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Your bill will come by text."));
    EXPECT_GT(qttest::saveGrab(root(), "paperless-confirmation"), 0u);
}

// The delivery page with the owner's line chosen and an address on file: each
// line shows its name, number and device; the chosen line carries the check
// mark and every other choice looks alike, unmarked.
TEST_F(PaperlessBillingRenderTest, TheDeliveryPageMarksTheChosenLine) {
    answerFromSandbox();
    auto ebill = readPaperlessFixture("gateway/accounts/100000001/billing.json").at("ebill");
    // Replaces the whole eBillOptions object in this copy; the other fields keep the fixture's
    // values.
    ebill["eBillOptions"] = {{"eBillDeliveryMethod", "Email"}, {"emailId", "alex.rivera@example.com"}};
    using rizirara::testing::Answer;
    // answerFromSandbox() has already scripted this endpoint with the unedited options. The checks
    // below rely on the page getting this later answer.
    fake->script(gateway("/api/digital/accounts/100000001/v2/e-bill"), Answer::respond(200, ebill.dump()));
    auto delivery = std::dynamic_pointer_cast<veltro::EBillOptionsViewController>(
        veltro::Utils::getStoryboardInitialViewController(veltro::EBillOptionsViewController::kStoryboard));
    ASSERT_TRUE(delivery);
    // The same number picks out the chosen row in the loop below, so the two must be changed
    // together.
    delivery->setCurrentEnrolledMethod("555-555-0100");
    push(delivery);
    draw();
    for (const char* text : {"Alex's phone", "555-555-0100", "Testphone 12", "Jordan's phone", "555-555-0103",
                             "alex.rivera@example.com"}) {
        EXPECT_TRUE(qttest::showsLabel(root(), text)) << text;
    }
    EXPECT_GT(qttest::saveGrab(root(), "paperless-delivery"), 0u);

    using Accessory = platform::TableViewCell::AccessoryType;
    auto table = delivery->tableView();
    ASSERT_TRUE(table);
    // Takes the colour of the first unchosen row, which the later ones are compared with.
    std::optional<platform::Color> otherBackground;
    int chosen = 0;
    for (int section = 0; section < table->numberOfSections(); ++section) {
        for (int row = 0; row < table->numberOfRows(section); ++row) {
            auto cell = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell>(table->cellForRow({section, row}));
            auto item = cell ? cell->item() : nullptr;
            // Cells of another kind give a null item and are skipped, as are rows whose id marks
            // them as neither a phone number nor an e-mail choice.
            if (!item || (item->id != "PHONE_NUM_FIELD" && item->id != "EMAIL_FIELD")) continue;
            SCOPED_TRACE(item->title.value_or(""));
            if (item->subTitle == "555-555-0100") {
                ++chosen;
                EXPECT_EQ(cell->accessoryType(), Accessory::checkmark);
                continue;
            }
            EXPECT_EQ(cell->accessoryType(), Accessory::none);
            if (!otherBackground) otherBackground = cell->backgroundColor();
            EXPECT_EQ(cell->backgroundColor(), *otherBackground);
            EXPECT_EQ(cell->backgroundColor(), veltroui::Colors::appWhiteColor()) << "the other choices are plain rows";
        }
    }
    // Without this count the loop would also pass if it met no row for the chosen number; two
    // marked rows for it fail as well.
    EXPECT_EQ(chosen, 1);
}

// A person clicks "Deliver to", then another line on the delivery page: the
// paperless page comes back with that line's number as the target, its rows
// where they were before the choice.
TEST_F(PaperlessBillingRenderTest, TheLineClickedOnTheDeliveryPageShowsAsTheTarget) {
    answerFromSandbox();
    auto paperless = std::dynamic_pointer_cast<veltro::EBillViewController>(
        veltro::Utils::getStoryboardInitialViewController("EBill"));
    ASSERT_TRUE(paperless);
    push(paperless);
    draw();
    // Gives the label's centre in root()'s coordinates, or nothing when the label isn't shown. A
    // label at (20, 300) of 100 x 21 pixels has its own centre at (49, 10), which gives (69, 310).
    auto place = [&](const char* text) {
        auto* label = qttest::findShown<QLabel>(root(), text);
        return label ? std::optional<QPoint>(qttest::placeIn(label, root()) + label->rect().center()) : std::nullopt;
    };
    // A failed ASSERT in here leaves only the lambda, not the test, so the checks on topScreen()
    // after the clicks are what stop the test if a click led nowhere.
    auto click = [&](const char* text) {
        const auto centre = place(text);
        ASSERT_TRUE(centre) << text;
        // The click goes to whichever widget lies at that point, as a real one would, and not
        // straight to the label. If something covers the words, that gets the click. The point is
        // then mapped into the widget's own coordinates.
        QWidget* under = root()->childAt(*centre);
        ASSERT_TRUE(under) << text;
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(root(), *centre));
        draw();
    };
    // Remembered before the first click, to be compared once the page has come back.
    const auto deliverTo = place("Deliver to");
    const auto language = place("Bill language");
    ASSERT_TRUE(deliverTo && language);

    click("Deliver to");
    ASSERT_TRUE(std::dynamic_pointer_cast<veltro::EBillOptionsViewController>(topScreen()));
    click("Old phone");
    // Compares pointers: the very page pushed at the start must be on top again, not a new one of
    // the same kind.
    ASSERT_EQ(topScreen(), paperless);
    EXPECT_TRUE(qttest::showsLabel(root(), "555-555-0102"));
    EXPECT_FALSE(qttest::showsLabel(root(), "555-555-0100"));
    EXPECT_GT(qttest::saveGrab(root(), "paperless-line-chosen"), 0u);
    // A label that has vanished gives an empty optional, which differs from the remembered point,
    // so this fails for a missing row as well as for a moved one.
    EXPECT_EQ(place("Deliver to"), deliverTo) << "the rebuilt page keeps its rows' heights";
    EXPECT_EQ(place("Bill language"), language);
}

} // namespace paperless_billing_render_tests
