// The checkout summary laid out by its page builder from records set in
// memory (nothing is loaded): 2 device agreements with 3 stored cards, and 20
// with 30. One iteration is one build as the presenter runs it: a new builder
// empties the page's stack and lays out every block (device, contact and
// shipping cards, the payment card of the chosen stored card, the automatic
// upgrade, the terms rows with the agreements' device names, the cancel line
// and the order button). The page is not drawn. Reports the time per page, per
// agreement and per stored card; growth should be no worse than linear (the
// per-agreement time of 20 agreements no more than that of 2).
//
// A second benchmark types the security code into the payment card's field of
// the built page, one keystroke per iteration ("1", "12", "123" in turn), each
// checked by the presenter's validate() as the field reports it; reports the
// time per keystroke for both sizes (it should not grow with them).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/BenchSupport.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryViewController.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextField.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "Rizirara/Domain/Sales/AutoUpgrade/AutoUpgradeEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesDeviceAgreementOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartSummaryPaymentEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesAccountCreditCardEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/PersonalInformation/PersonalInfoEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/ShippingEntity.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DeviceShippingOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/Payment/CartPaymentOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"

namespace {

using benchsupport::Clock;
using Section = rizirara::CartStatusEntity::UpgradeSummarySection;

// A cart of one package per device, "ITEM-0" onwards (sub-packages "S-ITEM-0" ...).
nlohmann::json cartOf(int packages) {
    std::vector<std::string> items;
    // NamedDevices and the agreement records rebuild these ids from the same index, so the prefix
    // and the numbering must change in all three places together.
    for (int i = 0; i < packages; ++i) items.push_back("ITEM-" + std::to_string(i));
    return rizirara::testing::CartFixtures::cart(items);
}

// Device names by item id, without a catalogue document.
class NamedDevices : public rizirara::DevicesContentEntity {
public:
    // The decoder only feeds the base class; the names come from the count. For 2 devices the map
    // holds "ITEM-0" as "Phone 0" and "ITEM-1" as "Phone 1", the same ids that cartOf(2) gives its
    // packages.
    NamedDevices(const veltro::Decoder& decoder, int devices) : DevicesContentEntity(decoder) {
        for (int i = 0; i < devices; ++i) names_["ITEM-" + std::to_string(i)] = "Phone " + std::to_string(i);
    }
    std::optional<Device> getDevice(const std::string& itemID) const override {
        const auto found = names_.find(itemID);
        // An id outside the cart's range gives no device at all, not one with an empty name.
        if (found == names_.end()) return std::nullopt;
        return Device({}, found->second, "", "", "");
    }

private:
    std::map<std::string, std::string> names_;
};

// A summary screen with its records: `agreements` device agreements (one per
// package, every second a purchase option) and `cards` stored cards, the last
// one chosen.
class OrderSummaryBench {
public:
    // The run loop is installed in the initializer list, so it is in place before the body creates
    // the screen and its presenter.
    OrderSummaryBench(int agreements, int cards) : loop_(platform::TestRunLoop::install()) {
        veltro::AppStoryboards::registerAll();
        screen_ = veltro::OrderSummaryViewController::makeScene();
        // The view is loaded without putting the screen in a window; the pages are then built by
        // direct calls to build().
        screen_->loadViewIfNeeded();
        presenter_ = screen_->presenter();

        cartJSON_ = cartOf(agreements);
        details_ = std::make_shared<rizirara::CartDetailsEntity>(veltro::Decoder(cartJSON_));
        auto cart = std::make_shared<rizirara::ShoppingCartEntity>();
        cart->cartDetailsEntity = details_;
        const nlohmann::json noDevices{{"devices", nlohmann::json::array()}};
        cart->deviceDetailsContent = std::make_shared<NamedDevices>(veltro::Decoder(noDevices), agreements);
        // The cart is process-wide state. buildUI() is passed details_ but no device content, so
        // the names have to be reachable through this shared cart before the first build.
        rizirara::ShoppingCartEntity::setShared(cart);

        nlohmann::json specific = nlohmann::json::array();
        for (int i = 0; i < agreements; ++i) {
            // Even indexes are leases and odd ones purchase options: one of each for 2 agreements,
            // ten of each for 20. The equal mix keeps the per-agreement times of the two sizes
            // comparable.
            const bool purchaseOption = i % 2 == 1;
            // The ids follow the cart's sub-packages, with a suffix on the purchase options:
            // "S-ITEM-0", then "S-ITEM-1_PPOIB".
            specific.push_back({{"uniqueId", "S-ITEM-" + std::to_string(i) + (purchaseOption ? "_PPOIB" : "")},
                                {"required", true},
                                {"contractTermInfo", {{"contractType", {{"type", purchaseOption ? "PPOIB" : "LEASE"}}}}}});
        }
        // The common list stays empty, so the number of agreements is set by the constructor
        // argument alone.
        agreementsJSON_ = {{"specificContractAgreements", specific}, {"commonContractAgreements", nlohmann::json::array()}};
        agreements_ = std::make_shared<rizirara::SalesDeviceAgreementOptionsEntity>(veltro::Decoder(agreementsJSON_));

        nlohmann::json wallet = nlohmann::json::array();
        for (int i = 0; i < cards; ++i) {
            // Adding 10000 keeps the end of the card number at five digits, so the numbers are
            // distinct and equally long: card 0 ends in 10000, card 29 in 10029.
            wallet.push_back({{"walletEntryUniqueID", "W" + std::to_string(i)},
                              {"creditCardNumber", "41111111111" + std::to_string(10000 + i)},
                              {"creditCardType", "visa"},
                              {"expirationDate", "12/99"},
                              {"zipCode", "62701"},
                              {"defaultWalletAddress", {{"address1", "9 Card Rd"}, {"city", "Springfield"}, {"state", "IL"}, {"zip", "62701"}}},
                              {"walletPaymentAddressType", "OPTIONAL"}});
        }
        // In nlohmann's brace syntax a single string in braces is a one-element array, so
        // "creditCards" and "type" hold lists here, not plain strings.
        walletJSON_ = {{"accountCreditCards", wallet},
                       {"newCreditCard", {{"newPaymentAddressType", "MANDATORY"}, {"creditCards", {"visa"}}}},
                       {"type", {"EXISTING_CARD"}}};
        options_ = std::make_shared<rizirara::CartPaymentOptionsEntity>(veltro::Decoder(walletJSON_));
        // With 3 cards this chooses "W2", with 30 "W29". At least one card is needed, as 0 would
        // give "W-1", which no wallet entry has.
        presenter_->setSelectedWalletId("W" + std::to_string(cards - 1));

        status_ = std::make_shared<rizirara::CartStatusEntity>(
            std::vector<Section>{Section::CONTACT_INFO, Section::BILLING_ADDRESS_INFO, Section::SHIPPING_INFO,
                                 Section::PAYMENT_INFO, Section::AGREEMENT_TERMS_INFO, Section::DEVICE_AGREEMENT_INFO,
                                 Section::AUTO_UPGRADE_AGREEMENT_INFO},
            std::vector<Section>{}, std::vector<Section>{}, "COMPLETE");
        // The presenter gets the same status object that build() hands to the builder, so both
        // work from one state.
        presenter_->setCartStatusEntity(status_);
        personal_ = std::make_shared<rizirara::PersonalInfoEntity>(
            rizirara::SalesCustomerName{"Ada", "Lane"}, rizirara::SalesCustomerContact{"5550102030", "ada@example.com"});
        shipping_ = std::make_shared<rizirara::ShippingEntity>(
            "TWO_DAY", std::make_shared<rizirara::AddressEntity>("1 Main St", std::nullopt, std::nullopt, "62701", "Springfield", "IL"));
        // The code "TWO_DAY" ties three records together: the chosen shipping, this content entry
        // and the ShippingOption made in build(). Change it in all of them or they no longer refer
        // to the same option.
        shippingContent_ = std::make_shared<rizirara::DeviceShippingOptionsEntity>(
            std::vector<rizirara::DeviceShippingOptionsEntity::ShippingContentEntity>{{"Two days", "TWO_DAY", "Two-day {{price}}"}});
        delivery_ = std::make_shared<rizirara::DeliveryEntity>(rizirara::DeviceDeliveryType::STH);
        // This record names card W0, while the presenter's choice is the last card, so the two ids
        // differ at both sizes.
        payment_ = std::make_shared<rizirara::CartSummaryPaymentEntity>(
            rizirara::CartSummaryPaymentEntity::CartPaymentType::EXISTING_CARD, nullptr,
            std::make_shared<rizirara::SalesAccountCreditCardEntity>("W0", std::nullopt, "11/99"));
        content_.upgradeSummaryHeader = "Order summary";
        content_.upgradeCheckoutHeader = "Checkout";
        // Each link text set below is a phrase taken word for word from its own sentence; keep the
        // pair in step when editing either.
        content_.loanTcsText = "I accept the agreement for ${deviceName}.";
        content_.loanTcsLinkText = "agreement";
        content_.PPIOBTermsAndConditionsText = "I accept the purchase option for ${deviceName}.";
        content_.PPIOBTermsAndConditionsLinkText = "purchase option";
        content_.wirelessTcsText = "I accept the wireless terms.";
        content_.wirelessTcsLinkText = "wireless terms";
        content_.commonDeviceTermsText = "Common device terms apply.";
        content_.submitButtonText = "Place order";
    }
    // Clears the shared cart so that the next size does not start with this one's. Two instances
    // must not be alive together: the later one replaces the cart, and the first to go clears it
    // for both.
    ~OrderSummaryBench() { rizirara::ShoppingCartEntity::setShared(nullptr); }

    void build() {
        // Only the builder and the shipping option are made anew for each page. The records were
        // decoded in the constructor, so the timed part contains no JSON work.
        auto builder = std::make_shared<veltro::OrderSummaryViewBuilder>(presenter_);
        builder->buildUI(content_, status_, details_, personal_, shipping_, payment_, options_,
                         rizirara::ShippingOption{.code = "TWO_DAY", .chargeAmount = 12.5}, agreements_, shippingContent_,
                         nullptr, delivery_, std::nullopt);
    }
    // Counts the blocks on the page as it stands. As each build starts from an emptied stack, the
    // count should not depend on how many builds ran before.
    std::size_t blocks() const { return screen_->stackView()->arrangedSubviews().size(); }
    // One keystroke in the security-code field, as the field reports it.
    bool type(const std::string& text) {
        // The field is looked up on every call, so the lookup is part of the keystroke's time.
        auto field = presenter_->cvvField();
        if (!field) return false;
        field->setText(text);
        // The bench delivers the change itself, after the text is set, so the presenter checks the
        // new text and not the previous one.
        presenter_->carrierTextFieldChanged(*field);
        return true;
    }
    bool orderEnabled() const {
        auto button = presenter_->continueButton();
        // A page without an order button counts as not enabled.
        return button && button->isEnabled();
    }

private:
    // Declared first and so destroyed last: the screen, the presenter and the records are released
    // while this pointer still holds the loop.
    std::shared_ptr<platform::TestRunLoop> loop_;
    std::shared_ptr<veltro::OrderSummaryViewController> screen_;
    std::shared_ptr<veltro::OrderSummaryPresenter> presenter_;
    // These stand before the entities decoded from them, so they are destroyed after them.
    nlohmann::json cartJSON_, agreementsJSON_, walletJSON_;
    std::shared_ptr<rizirara::CartDetailsEntity> details_;
    std::shared_ptr<rizirara::SalesDeviceAgreementOptionsEntity> agreements_;
    std::shared_ptr<rizirara::CartPaymentOptionsEntity> options_;
    std::shared_ptr<rizirara::CartStatusEntity> status_;
    std::shared_ptr<rizirara::PersonalInfoEntity> personal_;
    std::shared_ptr<rizirara::ShippingEntity> shipping_;
    std::shared_ptr<rizirara::DeviceShippingOptionsEntity> shippingContent_;
    std::shared_ptr<rizirara::DeliveryEntity> delivery_;
    std::shared_ptr<rizirara::CartSummaryPaymentEntity> payment_;
    veltro::OrderSummaryViewBuilder::Content content_;
};

void BM_OrderSummaryBuild(benchmark::State& state) {
    state.SetLabel("baseline: the page of 2 agreements and 3 cards (per-item time)");
    const int agreements = static_cast<int>(state.range(0));
    const int cards = static_cast<int>(state.range(1));
    OrderSummaryBench bench(agreements, cards);
    // An untimed build first, so that one-time work stays out of the total and every timed build
    // replaces a full page.
    bench.build();
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        bench.build();
        total += benchsupport::nanosSince(start);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["page_ns"] = total / n;
    // Both rates divide the whole page time and are not shares of it: a page of 600 ns with 2
    // agreements and 3 cards reports 300 per agreement and 200 per card.
    state.counters["per_agreement_ns"] = total / n / agreements;
    state.counters["per_card_ns"] = total / n / cards;
    state.counters["blocks"] = static_cast<double>(bench.blocks());
}
// The fixed count spares the library its search for one, which would construct the bench again for
// each trial. The unit applies to the library's own time columns; the counters stay in
// nanoseconds.
BENCHMARK(BM_OrderSummaryBuild)->Args({2, 3})->Args({20, 30})->Iterations(200)->Unit(benchmark::kMicrosecond);

void BM_OrderSummaryKeystroke(benchmark::State& state) {
    state.SetLabel("baseline: the keystroke on the page of 2 agreements");
    const int agreements = static_cast<int>(state.range(0));
    const int cards = static_cast<int>(state.range(1));
    OrderSummaryBench bench(agreements, cards);
    bench.build();
    // Checks once, untimed, that the field exists and that a full code enables the order. Without
    // this the loop, which ignores the result of type(), could time calls that do nothing.
    if (!bench.type("123") || !bench.orderEnabled()) {
        state.SkipWithError("the built page has no security-code field, or a full code does not enable the order");
        return;
    }
    // Made once, so that building the strings is not timed.
    static const std::string kTyped[] = {"1", "12", "123"};
    double total = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // The index runs 0, 1, 2, 0, so "123" is followed by "1" and the text differs from the one
        // before on every iteration.
        bench.type(kTyped[i++ % 3]);
        total += benchsupport::nanosSince(start);
    }
    // A mean over the three lengths; 3000 iterations type each of them 1000 times.
    state.counters["keystroke_ns"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OrderSummaryKeystroke)->Args({2, 3})->Args({20, 30})->Iterations(3000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Set before any bench is constructed, and the last argument replaces a value already in the
    // environment, so the run uses its own scratch folder.
    setenv("VELTRO_HOME", benchsupport::scratchFolder("order-summary-home").c_str(), 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
