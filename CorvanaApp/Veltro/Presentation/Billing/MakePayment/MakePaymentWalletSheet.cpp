#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentWalletSheet.hpp"

#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentSubmission.hpp"
#include "Rizirara/Domain/Payment/ApplePayPaymentType.hpp"
#include "Rizirara/Domain/Payment/Entities/ApplePayInfo.hpp"
#include "Rizirara/Domain/Payment/Entities/ApplePayRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentNetwork.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentType.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace veltro {

namespace {

bool walletSheetIsUtf8(const std::string& text) {
    constexpr size_t bad = 9;
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t extra = c < 0x80                ? 0
                             : (c & 0xE0) == 0xC0    ? 1
                             : (c & 0xF0) == 0xE0    ? 2
                             : (c & 0xF8) == 0xF0    ? 3
                                                     : bad;
        if (extra == bad || (extra == 1 && c < 0xC2) || i + extra >= text.size() + (extra == 0 ? 1 : 0)) {
            return false;
        }
        for (size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += extra + 1;
    }
    return true;
}

} // namespace

MakePaymentWalletSheet::MakePaymentWalletSheet(std::shared_ptr<rizirara::PaymentInteractor> interactor, double amount,
                                               Finished finished)
    : interactor_(std::move(interactor)), amount_(amount), finished_(std::move(finished)) {
    result_.amount = amount;
}

std::string MakePaymentWalletSheet::decimalText(double amount) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", amount);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

platform::PaymentRequest MakePaymentWalletSheet::paymentRequest(double amount,
                                                                std::vector<platform::PKPaymentNetwork> networks) {
    platform::PaymentRequest request;
    request.countryCode = "US";
    request.currencyCode = "USD";
    request.supportedNetworks = std::move(networks);
    request.paymentSummaryItems = {{"Veltro", decimalText(amount)}};
    return request;
}

void MakePaymentWalletSheet::paymentAuthorizationViewControllerDidAuthorizePayment(
    platform::PaymentAuthorizationViewController&, const platform::Payment& payment, ResultHandler handler) {
    const auto failed = [handler] { handler({platform::PaymentAuthorizationStatus::failure}); };
    const auto& token = payment.token;
    const auto network = rizirara::paymentNetworkNamed(token.paymentMethod.network);
    // A token the gateway could not read is refused here; nothing is posted.
    if (!network || !walletSheetIsUtf8(token.paymentData)) return failed();
    const std::string displayName =
        token.paymentMethod.displayName.empty() ? "No display name available." : token.paymentMethod.displayName;
    rizirara::ApplePayInfo info(displayName,
                                std::string(rizirara::applePayPaymentTypeText(static_cast<long>(token.paymentMethod.type))),
                                token.paymentData, token.transactionIdentifier, std::string(rawValue(*network)));
    auto body = std::make_shared<rizirara::ApplePayRequestEntity>(
        amount_, std::string(rawValue(rizirara::PaymentType::ApplePay)), std::move(info));
    auto self = shared_from_this();
    interactor_->postPayment(
        body,
        [self, handler](std::shared_ptr<rizirara::PaymentEntity> paid) {
            self->result_.outcome = Outcome::paid;
            self->result_.error.reset();
            if (paid) self->result_.confirmation = paid->confirmation;
            handler({platform::PaymentAuthorizationStatus::success});
        },
        [self, handler](std::shared_ptr<ErrorEntity> error) {
            self->result_.error = error;
            self->result_.outcome =
                error && MakePaymentSubmission::isOutcomeUnknown(*error) ? Outcome::unknown : Outcome::refused;
            handler({platform::PaymentAuthorizationStatus::failure});
        });
}

void MakePaymentWalletSheet::paymentAuthorizationViewControllerDidFinish(platform::PaymentAuthorizationViewController&) {
    if (finished_) finished_(result_);
}

} // namespace veltro
