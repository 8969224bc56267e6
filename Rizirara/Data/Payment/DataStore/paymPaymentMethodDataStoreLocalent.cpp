/*
 * Serves the list of stored payment methods from a local resource and turns the other operations
 * down through their failure closure. Their ids and bodies are ignored, so nothing a caller
 * submits here shows up in a later list.
 */
#include "Rizirara/Data/Payment/DataStore/paymPaymentMethodDataStoreLocalent.hpp"

#include <utility>

namespace rizirara {

void paymPaymentMethodDataStoreLocalent::updatePaymentMethod(const std::string&, const std::string&, const std::string&,
                                                             Success, Failure failure) {
    // The success closure is left unnamed because it is never called on this path.
    answerWithoutDocument(std::move(failure));
}

void paymPaymentMethodDataStoreLocalent::deletePaymentMethod(const std::string&, const std::string&, const std::string&,
                                                             Success, Failure failure) {
    answerWithoutDocument(std::move(failure));
}

void paymPaymentMethodDataStoreLocalent::getPaymentMethods(const std::string&, Success success, Failure failure) {
    // The same list comes back for whichever account is asked for.
    getLocalContent("paymentMethods", std::move(success), std::move(failure));
}

void paymPaymentMethodDataStoreLocalent::submitPaymentMethod(const std::string&, const std::string&, Success,
                                                             Failure failure) {
    answerWithoutDocument(std::move(failure));
}

void paymPaymentMethodDataStoreLocalent::validatePaymentMethod(const std::string&, Success, Failure failure) {
    answerWithoutDocument(std::move(failure));
}

} // namespace rizirara
