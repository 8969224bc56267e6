/*
 * Runs a payment sheet for a wallet simulated by process-wide settings, which the first use fills
 * from an environment variable and setters can change later. A pay button picks a network, a
 * fixture payment is built for it, and the delegate receives that payment with a handler for its
 * answer. The answer moves the sheet's state on, and one method redraws the status line and
 * buttons from that state. The sheet must be owned by a shared_ptr, because its callbacks and
 * delegate calls take shared_from_this().
 */
#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"

#include "Platform/Text/StringTable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// The two fields are set independently: a wallet that is available but holds no networks passes
// canMakePayments() and fails the overload that takes networks.
struct WalletSettings {
    bool available = false;
    std::vector<PKPaymentNetwork> networks;
};

// Both what "all" expands to, in this order, and the list setting names are looked up in; a
// network left out here is an unknown name to the setting.
const PKPaymentNetwork kAllNetworks[] = {PKPaymentNetwork::amex, PKPaymentNetwork::discover,
                                         PKPaymentNetwork::masterCard, PKPaymentNetwork::visa};

WalletSettings settingsFromEnvironment() {
    const char* value = std::getenv("VELTRO_SIMULATED_WALLET");
    // An unset variable is read as empty text, which parses to nothing and leaves the wallet
    // unavailable.
    auto networks = PaymentAuthorizationViewController::walletSettingParsed(value ? value : "");
    if (!networks) return {};
    return {true, std::move(*networks)};
}

// The environment is read once, on the first call; a later change of the variable has no effect,
// while the setters write to this same object. No lock guards those writes.
WalletSettings& walletSettings() {
    static WalletSettings settings = settingsFromEnvironment();
    return settings;
}

// A summary amount, a decimal number as the merchant gives it, shown as money
// ("45.5" reads "$45.50"); a text that is no number is shown as given.
std::string shownAmount(const std::string& amount) {
    char* end = nullptr;
    const double value = std::strtod(amount.c_str(), &end);
    // The whole text has to be the number: "45.5 USD" stops strtod early and is returned
    // unchanged. Empty text needs its own check, since there the end pointer equals the start, and
    // strtod also accepts "inf" and "nan", which are no amounts.
    if (amount.empty() || end != amount.c_str() + amount.size() || !std::isfinite(value)) return amount;
    char buffer[64];
    // The sign is written apart from the absolute value so that it precedes the currency mark:
    // "-3" reads "-$3.00".
    std::snprintf(buffer, sizeof buffer, "%s$%.2f", value < 0 ? "-" : "", std::fabs(value));
    return buffer;
}

bool walletHolds(PKPaymentNetwork network) {
    const auto& held = walletSettings().networks;
    return std::find(held.begin(), held.end(), network) != held.end();
}

} // namespace

bool PaymentAuthorizationViewController::canMakePayments() { return walletSettings().available; }

bool PaymentAuthorizationViewController::canMakePayments(const std::vector<PKPaymentNetwork>& networks) {
    // An empty list of networks gives false, even with a wallet set up.
    return canMakePayments() && std::any_of(networks.begin(), networks.end(), walletHolds);
}

void PaymentAuthorizationViewController::setWalletAvailable(bool available) { walletSettings().available = available; }

std::vector<PKPaymentNetwork> PaymentAuthorizationViewController::walletNetworks() { return walletSettings().networks; }

void PaymentAuthorizationViewController::setWalletNetworks(std::vector<PKPaymentNetwork> networks) {
    walletSettings().networks = std::move(networks);
}

std::optional<std::vector<PKPaymentNetwork>> PaymentAuthorizationViewController::walletSettingParsed(
    std::string_view setting) {
    std::vector<PKPaymentNetwork> networks;
    std::size_t start = 0;
    // With `<=`, a trailing comma costs one more pass over an empty name; the loop still ends,
    // because the last piece sets start to size + 1. For "visa", end is 4 and start becomes 5.
    while (start <= setting.size()) {
        const auto end = std::min(setting.find(',', start), setting.size());
        std::string name;
        for (char c : setting.substr(start, end - start)) {
            // Whitespace is dropped inside a name too, so "Master Card" matches "mastercard".
            if (!std::isspace(static_cast<unsigned char>(c))) name += char(std::tolower(static_cast<unsigned char>(c)));
        }
        start = end + 1;
        if (name.empty()) continue;
        if (name == "all") {
            // Replaces what was gathered so far: "visa,all" gives the four in the table's order,
            // not visa first.
            networks.assign(std::begin(kAllNetworks), std::end(kAllNetworks));
            continue;
        }
        const auto known = std::find_if(std::begin(kAllNetworks), std::end(kAllNetworks), [&](PKPaymentNetwork network) {
            std::string own = networkName(network);
            std::transform(own.begin(), own.end(), own.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            return own == name;
        });
        // A setting that names an unknown network sets up no wallet rather than a different one.
        if (known == std::end(kAllNetworks)) return std::nullopt;
        // Repeats are dropped and the order of first mention is kept.
        if (std::find(networks.begin(), networks.end(), *known) == networks.end()) networks.push_back(*known);
    }
    if (networks.empty()) return std::nullopt;
    return networks;
}

// These names also serve as the accepted setting names (ignoring case), the button titles and the
// fixture's card network, so changing one changes all of these.
std::string PaymentAuthorizationViewController::networkName(PKPaymentNetwork network) {
    switch (network) {
    case PKPaymentNetwork::amex: return "Amex";
    case PKPaymentNetwork::discover: return "Discover";
    case PKPaymentNetwork::masterCard: return "MasterCard";
    case PKPaymentNetwork::visa: return "Visa";
    }
    return "";
}

// The result depends on the arguments alone, so two payments with one network share a transaction
// identifier. Visa gives "fixture-transaction-visa" and the display name "Visa 0042".
Payment PaymentAuthorizationViewController::fixturePayment(PKPaymentNetwork network, PaymentMethodType type) {
    const std::string name = networkName(network);
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    Payment payment;
    payment.token.paymentData = R"({"version":"fixture","data":"wallet-token-)" + lower + R"("})";
    payment.token.transactionIdentifier = "fixture-transaction-" + lower;
    payment.token.paymentMethod = {name + " 0042", name, type};
    return payment;
}

std::shared_ptr<PaymentAuthorizationViewController> PaymentAuthorizationViewController::make(PaymentRequest request) {
    if (!canMakePayments(request.supportedNetworks)) return nullptr;
    return std::make_shared<PaymentAuthorizationViewController>(std::move(request));
}

PaymentAuthorizationViewController::PaymentAuthorizationViewController(PaymentRequest request)
    : request_(std::move(request)) {
    setModalPresentationStyle(ModalPresentationStyle::pageSheet);
}

// Rows and buttons are appended to member lists that are not emptied here, so this is meant to run
// once per sheet.
void PaymentAuthorizationViewController::loadView() {
    auto stack = std::make_shared<StackView>();
    stack->setAxis(StackView::Axis::vertical);
    stack->setSpacing(10);
    stack->setLayoutMargins({18, 20, 28, 20});
    stack->setBackgroundColor(Color::white());
    stack->setAccessibilityIdentifier("walletSheet");
    auto heading = std::make_shared<Label>();
    heading->setText(StringTable::text("Wallet"));
    heading->setFont(Font::boldSystemFont(20));
    stack->addArrangedSubview(heading);
    for (const auto& item : request_.paymentSummaryItems) {
        auto label = std::make_shared<Label>();
        label->setText(item.label + "  " + shownAmount(item.amount));
        label->setFont(Font::systemFont(17, FontWeight::semibold));
        stack->addArrangedSubview(label);
        summaryLabels_.push_back(label);
    }
    statusLabel_ = std::make_shared<Label>();
    statusLabel_->setAccessibilityIdentifier("walletSheetStatus");
    statusLabel_->setFont(Font::systemFont(15));
    // What a failure says takes the lines it needs.
    statusLabel_->setNumberOfLines(0);
    statusLabel_->setTextColor(Color::gray());
    stack->addArrangedSubview(statusLabel_);
    // A card of each network both the wallet and the merchant take, then the close button.
    std::weak_ptr<ViewController> weakSheet = shared_from_this();
    // The buttons belong to the sheet, so an action holding it strongly would form a cycle and
    // keep it alive.
    auto sheetOf = [weakSheet] { return std::static_pointer_cast<PaymentAuthorizationViewController>(weakSheet.lock()); };
    // Buttons follow the request's order, with the wallet's networks as they are now; authorize()
    // checks them again on a press.
    for (auto network : request_.supportedNetworks) {
        if (!walletHolds(network)) continue;
        auto pay = std::make_shared<Button>();
        pay->setTitle(StringTable::format("Pay with %@", {networkName(network)}));
        pay->setTitleColor(Color::white());
        pay->setBackgroundColor(Color::black());
        pay->setFixedHeight(44);
        pay->addAction(ControlEvent::touchUpInside, [sheetOf, network] {
            if (auto sheet = sheetOf()) sheet->authorize(network);
        });
        stack->addArrangedSubview(pay);
        payButtons_.push_back(pay);
    }
    closeButton_ = std::make_shared<Button>();
    closeButton_->setTitleColor(Color::systemBlue());
    closeButton_->setFixedHeight(44);
    closeButton_->addAction(ControlEvent::touchUpInside, [sheetOf] {
        if (auto sheet = sheetOf()) sheet->close();
    });
    stack->addArrangedSubview(closeButton_);
    setView(stack);
    // Comes last because it fills in the status line and close title created above; the state may
    // already have moved on if a payment was authorised before the view was loaded.
    showState();
}

void PaymentAuthorizationViewController::showState() {
    // Without a loaded view there is nothing to draw, yet the state can still change.
    if (!statusLabel_) return;
    switch (state_) {
    case State::shown: statusLabel_->setText(StringTable::text("Confirm with the wallet")); break;
    case State::authorising: statusLabel_->setText(StringTable::text("Processing")); break;
    case State::succeeded: statusLabel_->setText(StringTable::text("Done")); break;
    case State::failed: statusLabel_->setText(failureReason_.value_or(StringTable::text("Payment not completed"))); break;
    }
    // A button that cannot pay is off and says why.
    const bool open = state_ == State::shown || (state_ == State::failed && mayTryAgain_);
    for (const auto& pay : payButtons_) {
        pay->setEnabled(open);
        // Reads the status text set above, so that step has to come first.
        pay->setDisabledReason(state_ == State::failed && !mayTryAgain_ ? statusLabel_->text() : std::string());
        pay->setHidden(state_ == State::succeeded);
    }
    if (closeButton_) {
        closeButton_->setTitle(StringTable::text(state_ == State::succeeded ? "Done" : "Cancel"));
        closeButton_->setEnabled(state_ != State::authorising);
    }
}

bool PaymentAuthorizationViewController::authorize(PKPaymentNetwork network) {
    const auto& asked = request_.supportedNetworks;
    if (std::find(asked.begin(), asked.end(), network) == asked.end() || !walletHolds(network)) return false;
    return authorize(fixturePayment(network));
}

// The payment's network is not compared with the request or the wallet here; only the state and
// the delegate can refuse it.
bool PaymentAuthorizationViewController::authorize(const Payment& payment) {
    if (state_ == State::authorising || state_ == State::succeeded) return false;
    if (state_ == State::failed && !mayTryAgain_) return false;
    // Checked before the state changes: with no delegate to answer, the sheet would stay in
    // authorising, which also blocks close().
    auto delegate = delegate_.lock();
    if (!delegate) return false;
    // Set before the delegate is called, since it may answer during the call and the handler drops
    // answers in any other state.
    state_ = State::authorising;
    showState();
    // Tells a retry from the attempt before it: if attempt 1 failed and attempt 2 is waiting, a
    // second answer to attempt 1 finds 1 != 2 and is ignored.
    const unsigned attempt = ++attempt_;
    std::weak_ptr<ViewController> weakSheet = shared_from_this();
    // Only the first answer of this attempt counts; a sheet already gone ignores it.
    auto handler = [weakSheet, attempt](PaymentAuthorizationResult result) {
        auto sheet = std::static_pointer_cast<PaymentAuthorizationViewController>(weakSheet.lock());
        if (!sheet || sheet->attempt_ != attempt || sheet->state_ != State::authorising) return;
        sheet->answered(result);
    };
    // Holds the sheet until the call returns, even if the delegate lets go of its last other
    // owner.
    auto keep = shared_from_this();
    delegate->paymentAuthorizationViewControllerDidAuthorizePayment(*this, payment, std::move(handler));
    // True means the payment reached the delegate, not that it succeeded.
    return true;
}

void PaymentAuthorizationViewController::answered(PaymentAuthorizationResult result) {
    state_ = result.status == PaymentAuthorizationStatus::success ? State::succeeded : State::failed;
    // A success clears the reason left by an earlier failure.
    failureReason_ = state_ == State::failed ? std::move(result.reason) : std::nullopt;
    mayTryAgain_ = state_ != State::failed || result.mayTryAgain;
    showState();
}

// Leaves the state as it is; dismissing the sheet is up to the delegate, and a second call would
// notify it again.
bool PaymentAuthorizationViewController::close() {
    if (state_ == State::authorising) return false;
    auto delegate = delegate_.lock();
    if (!delegate) return false;
    auto keep = shared_from_this();
    delegate->paymentAuthorizationViewControllerDidFinish(*this);
    return true;
}

} // namespace platform
