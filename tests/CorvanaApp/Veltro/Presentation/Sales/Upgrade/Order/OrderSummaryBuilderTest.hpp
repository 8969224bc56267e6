/*
 * A fixture for checking how the checkout summary page is laid out from records held in memory.
 * SetUp pushes the real screen, takes its presenter and fills the fields with a complete default
 * cart. A test then changes the fields it cares about and calls build(), which copies the records
 * to the presenter and runs a builder over them. Changing a field alone does not alter the page
 * until the next build(). The lookups at the end read the screen's stack view back as text, so
 * expectations can be written against headings, titles and row texts.
 */
#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryViewController.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"
#include "Rizirara/Domain/Sales/AutoUpgrade/AutoUpgradeEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesDeviceAgreementOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartSummaryPaymentEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesAccountCreditCardEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesCreditCardEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryOptionEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/PersonalInformation/PersonalInfoEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/ShippingEntity.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DeviceShippingOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Payment/CartPaymentOptionsEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro::testing {

// The checkout summary's screen with records the test sets (nothing is
// loaded), laid out by a builder made for each build as the presenter makes
// it. `blocks()` names what the page's stack shows, top to bottom.
class OrderSummaryBuilderTest : public ScreenTest {
protected:
    using Section = rizirara::CartStatusEntity::UpgradeSummarySection;
    using Content = OrderSummaryViewBuilder::Content;

    void SetUp() override {
        ScreenTest::SetUp();
        // The application's own English texts.
        unsetenv("VELTRO_RESOURCES");
        // The directory is looked up between unsetenv and setenv, while no override is in force.
        // Asked for after the setenv, it could name the test's own directory, and the copy below
        // would then have the same file as source and target.
        const auto bundled = platform::AppContainer::resourcesDirectory();
        setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        // The copy comes before the screen is pushed, so the texts are in place when the page
        // first looks one up. Without overwrite_existing, copy_file reports an error when a file
        // of that name is already there.
        std::filesystem::copy_file(bundled / "Localizable_en.json", resources / "Localizable_en.json",
                                   std::filesystem::copy_options::overwrite_existing);
        screen = push(OrderSummaryViewController::makeScene());
        // The appearance's own load finds no gateway here: its error is put
        // away, and the records below are set by each test instead.
        loop->runUntilIdle();
        // An alert left up would still be the shown alert when the test body starts, and a test
        // that expects none, or one of its own, would see this one.
        if (auto alert = shownAlert()) alert->dismiss(false);
        presenter = screen->presenter();
        // A fatal failure here ends SetUp and GoogleTest then skips the test body, so tests can
        // use the presenter and the stack without checking them again.
        ASSERT_TRUE(presenter);
        ASSERT_TRUE(screen->stackView());
        content = makeContent();
        // Five sections are complete and the other two lists are empty, so a test starts from a
        // finished checkout. Call setStatus to move sections to the incomplete or error list.
        status = std::make_shared<rizirara::CartStatusEntity>(
            std::vector<Section>{Section::CONTACT_INFO, Section::BILLING_ADDRESS_INFO, Section::SHIPPING_INFO,
                                 Section::PAYMENT_INFO, Section::AGREEMENT_TERMS_INFO},
            std::vector<Section>{}, std::vector<Section>{}, "COMPLETE");
        cartJSON = rizirara::testing::CartFixtures::cart({"ITEM-1"});
        details = std::make_shared<rizirara::CartDetailsEntity>(Decoder(cartJSON));
        personal = std::make_shared<rizirara::PersonalInfoEntity>(
            rizirara::SalesCustomerName{"Ada", "Lane"}, rizirara::SalesCustomerContact{"5550102030", "ada@example.com"});
        shipping = std::make_shared<rizirara::ShippingEntity>("TWO_DAY", address("1 Main St", std::nullopt));
        // The code is the same "TWO_DAY" in the shipping record, this option and the shipping
        // content. A test that changes one of them should change the others too, unless a mismatch
        // is what it is about.
        shippingOption = rizirara::ShippingOption{.code = "TWO_DAY", .chargeAmount = 12.5};
        shippingContent = std::make_shared<rizirara::DeviceShippingOptionsEntity>(
            std::vector<rizirara::DeviceShippingOptionsEntity::ShippingContentEntity>{
                {"Arrives in two days", "TWO_DAY", "Two-day shipping {{price}}"}});
        delivery = std::make_shared<rizirara::DeliveryEntity>(rizirara::DeviceDeliveryType::STH);
        // The payment type is an existing card while the wallet set below is empty. A test that
        // needs an actual card to show passes one or more walletCard() values to setWallet. The
        // agreements, autoUpgrade and deliveryOptions fields are not filled here and stay empty
        // until a test sets them.
        payment = std::make_shared<rizirara::CartSummaryPaymentEntity>(
            rizirara::CartSummaryPaymentEntity::CartPaymentType::EXISTING_CARD);
        setWallet(nlohmann::json::array());
    }

    static std::shared_ptr<rizirara::AddressEntity> address(const std::string& line1, std::optional<std::string> line2) {
        return std::make_shared<rizirara::AddressEntity>(line1, std::move(line2), std::nullopt, "62701", "Springfield", "IL");
    }

    // Every text is different from the others, so an exact match in card() or shows() points to
    // one field of the content. Keep it so when adding a text. Each link text is also a literal
    // part of its sentence, as "See terms." is of "Upgrade every year. See terms.", and the
    // ${deviceName} marks stand in the text unfilled.
    static Content makeContent() {
        Content texts;
        texts.upgradeSummaryHeader = "Order summary";
        texts.upgradeCheckoutHeader = "Checkout";
        texts.deviceSummaryHeader = "Your devices";
        texts.dueTodayLabelText = "Due today";
        texts.estimatedFirstMonthBillHeaderText = "First bill";
        texts.estimatedMonthlyBillHeaderText = "Monthly bill";
        texts.personalInformationHeader = "Contact";
        texts.incompleteLabelText = "Information missing";
        texts.shippingInformationHeader = "Shipping";
        texts.bopuisDeliveryInformationTitle = "Store pickup";
        texts.bopuisAppointmentDetailsLabel = "Appointment:";
        texts.paymentInforationHeader = "Payment";
        texts.expirationDateFieldLabel = "Expires";
        texts.cvvFieldLabel = "Security code";
        texts.appleAutoUpgradeSectionHeader = "Automatic upgrade";
        texts.appleAutoUpgradeText = "Upgrade every year. See terms.";
        texts.appleAutoUpgradeLinkText = "See terms.";
        texts.appleAutoUpgradeHeader = "Enrol in automatic upgrade";
        texts.wirelessTcsText = "I accept the wireless terms.";
        texts.wirelessTcsLinkText = "wireless terms";
        texts.loanTcsText = "I accept the agreement for ${deviceName}.";
        texts.loanTcsLinkText = "agreement";
        texts.PPIOBTermsAndConditionsText = "I accept the purchase option for ${deviceName}.";
        texts.PPIOBTermsAndConditionsLinkText = "purchase option";
        texts.commonDeviceTermsText = "Common device terms apply.";
        texts.veltroCompleteLegalText = "Protection legal text.";
        texts.bopuisCancelOrderReturnToCartButton = "Cancel order and return to cart";
        texts.submitButtonText = "Place order";
        return texts;
    }

    // The wallet cards of the cart's payment options.
    void setWallet(const nlohmann::json& cards) {
        // The JSON and the decoded options are replaced together, so they describe the same
        // wallet. The cards argument must be a JSON array; an empty one gives payment options
        // without stored cards.
        walletJSON = {{"accountCreditCards", cards},
                      {"newCreditCard", {{"newPaymentAddressType", "MANDATORY"}, {"creditCards", {"visa"}}}},
                      {"type", {"EXISTING_CARD", "NEW_CARD"}}};
        options = std::make_shared<rizirara::CartPaymentOptionsEntity>(Decoder(walletJSON));
    }
    static nlohmann::json walletCard(const std::string& id, const std::string& number, std::optional<std::string> expiry,
                                     const std::string& addressType = "OPTIONAL", bool withAddress = true) {
        nlohmann::json card{{"walletEntryUniqueID", id},       {"creditCardNumber", number}, {"creditCardType", "visa"},
                            {"zipCode", "62701"},              {"walletPaymentAddressType", addressType}};
        // With no expiry the key is left out altogether rather than written as null or as an empty
        // string, and the default address below is treated the same way. This lets a test cover a
        // record that lacks the field.
        if (expiry) card["expirationDate"] = *expiry;
        if (withAddress) {
            card["defaultWalletAddress"] = {
                {"address1", "9 Card Rd"}, {"city", "Springfield"}, {"state", "IL"}, {"zip", "62701"}};
        }
        return card;
    }

    // An expiry ("MM/YY") `months` from the current month of the clock.
    static std::string expiry(int months) {
        const auto today = std::chrono::year_month_day(
            std::chrono::floor<std::chrono::days>(platform::Clock::current()->now()));
        // Adding months to a year_month carries into the year, so no wrapping is needed by hand.
        // With the clock in November 2030, expiry(3) gives "02/31", expiry(0) gives "11/30" and
        // expiry(-11) gives "12/29". Counting from the clock keeps a card expired or valid
        // whatever day the tests run.
        const auto month = std::chrono::year_month(today.year(), today.month()) + std::chrono::months(months);
        char text[8];
        // Both parts are padded to two digits, so the text has five characters and a terminator,
        // which fits the buffer of eight.
        std::snprintf(text, sizeof text, "%02u/%02d", static_cast<unsigned>(month.month()),
                      static_cast<int>(month.year()) % 100);
        return text;
    }

    void setStatus(std::vector<Section> complete, std::vector<Section> incomplete, std::vector<Section> errors = {}) {
        // The overall state is "INCOMPLETE" whatever the lists hold, even when the incomplete list
        // is empty. For a complete status, keep the one from SetUp or assign the field directly.
        status = std::make_shared<rizirara::CartStatusEntity>(std::move(complete), std::move(incomplete),
                                                              std::move(errors), "INCOMPLETE");
    }

    // One build as the presenter runs it: a new builder, gone when the build returns.
    void build() {
        // The presenter holds the records it hands the builder, as after a load.
        presenter->setCartStatusEntity(status);
        presenter->setPersonalInfoEntity(personal);
        presenter->setShipping(shipping);
        presenter->setDelivery(delivery);
        presenter->setPaymentInfo(payment);
        presenter->setPaymentOptions(options);
        presenter->setDeviceAgreementOptions(agreements);
        presenter->setShippingOptionsContent(shippingContent);
        auto builder = std::make_shared<OrderSummaryViewBuilder>(presenter);
        // The content, cart details, shipping option, automatic-upgrade status and delivery
        // options reach the page only through this call; the other records are also set on the
        // presenter above. A record added to both places must be the same object, or the two would
        // work from different data.
        builder->buildUI(content, status, details, personal, shipping, payment, options, shippingOption, agreements,
                         shippingContent, autoUpgrade, delivery, deliveryOptions);
        // Queued work runs while the local builder is still alive, and the page has settled before
        // the test reads it.
        loop->runUntilIdle();
    }

    std::shared_ptr<platform::StackView> stack() const { return screen->stackView(); }

    // The first text of a view's subtree (labels and text views, then button titles), or "".
    static std::string firstText(const std::shared_ptr<platform::View>& view) {
        // Text controls are searched before buttons, so a label wins over a button title even if
        // the button stands higher in the view. Only the control's own hidden flag counts here;
        // hidden() looks at the ancestors as well.
        for (const auto& text : viewsOfKind<platform::TextControl>(view)) {
            if (!text->isHidden() && !text->text().empty()) return text->text();
        }
        for (const auto& button : viewsOfKind<platform::Button>(view)) {
            if (auto title = button->title(platform::ControlState::normal); title && !title->empty()) return *title;
        }
        return "";
    }
    // What the stack shows: "card:<heading>", "button:<title>", "space:<height>" or the row's text.
    std::vector<std::string> blocks() const {
        std::vector<std::string> named;
        for (const auto& view : stack()->arrangedSubviews()) {
            // The card check comes first because a card may itself contain a button and would
            // otherwise be named as one.
            if (auto card = std::dynamic_pointer_cast<veltroui::CardView>(view)) {
                named.push_back("card:" + firstText(card->contentView()));
            } else if (!viewsOfKind<veltroui::CorvanaButton>(view).empty()) {
                named.push_back("button:" + firstText(view));
            } else if (const auto text = firstText(view); !text.empty()) {
                named.push_back(text);
            } else {
                // The height is cut to a whole number, so 12.5 reads "space:12", and a view
                // without a height hint reads "space:?".
                const auto height = view->layoutHints().height;
                named.push_back("space:" + (height ? std::to_string(static_cast<int>(*height)) : std::string("?")));
            }
        }
        return named;
    }
    // The card whose first text is `heading`.
    std::shared_ptr<veltroui::CardView> card(const std::string& heading) const {
        // The heading must match exactly, and the first such card from the top is returned. The
        // result is null when there is none, so assert on it before use.
        for (const auto& view : stack()->arrangedSubviews()) {
            auto card = std::dynamic_pointer_cast<veltroui::CardView>(view);
            if (card && firstText(card->contentView()) == heading) return card;
        }
        return nullptr;
    }
    // Whether a shown text of the page (or of one of its views) equals `text`.
    bool shows(const std::string& text, const std::shared_ptr<platform::View>& within = nullptr) const {
        for (const auto& each : viewsOfKind<platform::TextControl>(within ? within : stack())) {
            if (each->text() == text && !hidden(each)) return true;
        }
        return false;
    }
    // Hidden itself or through an ancestor below the stack.
    bool hidden(const std::shared_ptr<platform::View>& view) const {
        // The walk stops at the stack without testing it, so a hidden stack does not make its rows
        // count as hidden. For a view outside the stack it goes on up to the root.
        for (auto at = view; at && at != stack(); at = at->superview()) {
            if (at->isHidden()) return true;
        }
        return false;
    }

    std::shared_ptr<OrderSummaryViewController> screen;
    std::shared_ptr<OrderSummaryPresenter> presenter;
    Content content;
    std::shared_ptr<rizirara::CartStatusEntity> status;
    nlohmann::json cartJSON;
    std::shared_ptr<rizirara::CartDetailsEntity> details;
    std::shared_ptr<rizirara::PersonalInfoEntity> personal;
    std::shared_ptr<rizirara::ShippingEntity> shipping;
    std::optional<rizirara::ShippingOption> shippingOption;
    std::shared_ptr<rizirara::DeviceShippingOptionsEntity> shippingContent;
    std::shared_ptr<rizirara::DeliveryEntity> delivery;
    std::optional<OrderSummaryViewBuilder::DeliveryOptions> deliveryOptions;
    std::shared_ptr<rizirara::CartSummaryPaymentEntity> payment;
    nlohmann::json walletJSON;
    std::shared_ptr<rizirara::CartPaymentOptionsEntity> options;
    nlohmann::json agreementsJSON;
    std::shared_ptr<rizirara::SalesDeviceAgreementOptionsEntity> agreements;
    std::shared_ptr<rizirara::AutoUpgradeAgreementStatus> autoUpgrade;
};

} // namespace veltro::testing
