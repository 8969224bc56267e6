#pragma once

#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Utils/AmountType.hpp"
#include "Rizirara/Domain/Payment/Entities/CardType.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentType.hpp"

namespace rizirara {
class PaymentMethodEntity;
class PaymentPolicyEntity;
}

namespace veltro {

// The checks of a typed payment amount against the card payment limits of the
// remote configuration, the refusal texts, and the names under which new
// payment methods are shown. The limits are read at every check, so a check
// made before the configuration arrived does not fix them for the run.
// Statics of this one struct rather than free functions: names as
// general as maskString and getNickName would otherwise stand alone in the
// namespace that every screen's helpers share.
class PaymentAmountChecks {
public:
    // The amount, without "$" and ",", read as a plain number, lies within the
    // limits (both included). Text that is no number and a negative amount are
    // not valid: taken by its size, "-20" would pass as a payment of 20 while
    // the form still holds, and could send, a negative amount.
    static bool isEnteredAmountValid(const std::string& amount);
    // AMOUNT_VALID for a valid amount; INVALID_MIN_AMOUNT below the minimum,
    // for a negative amount and for text that is no amount; AMOUNT_EXCEEDS_LIMIT
    // above the maximum. Only an amount within the limits is ever called valid,
    // so no caller can take text that is no amount for one; the screens that
    // word such text their own way test for an amount first.
    static AmountType getInvalidAmountType(const std::string& amount);
    // The refusal texts with the configured limit as a whole number.
    static std::string invalidMinAmountString();
    static std::string amountExceedsString();
    // The first two and the last two characters with a "*" for each one
    // between; four characters or fewer come back as they are.
    static std::string maskString(const std::string& str);
    // "Checking-*1234" for a checking account; "<brand>-*1234" for a card of a
    // known brand, else "Credit-*1234". Only the last four digits of the number show:
    // a blank or dash typed at the end would otherwise take a digit's place in
    // the name the method is stored and read by.
    static std::string getNickName(rizirara::PaymentType paymentType, const std::string& number);
    // The name a stored method is shown and read by: its nickname, else (none,
    // or a blank one) as getNickName names it, the card's brand taken from the
    // brand the server stored with its masked number; empty without a number.
    static std::string storedMethodName(const rizirara::PaymentMethodEntity& method);
    // "<sales brand>-*1234".
    static std::string getSalesCardNickname(const std::string& cardNumber);
    // The last four digits of a number (fewer when it has fewer); other characters are skipped.
    static std::string lastFourDigits(const std::string& number);

    // The brands a payment form accepts: those of the first bill-payment
    // entry's non-wallet limits, in the policy's order, each once (savings and
    // checking are one brand). None without a policy or such an entry.
    static std::vector<rizirara::CardType> acceptedBrands(const rizirara::PaymentPolicyEntity* policy);

    static double minimumAmount();
    static double maximumAmount();
};

} // namespace veltro
