/*
 * Pairs each sales content request with a fixed document name and leaves loading and answering to
 * getLocalContent. Arguments such as plan ids or an ensembleId are unnamed here and cannot change
 * the answer. Requests without a document hand their failure closure to answerWithoutDocument, and
 * their success closure is dropped uncalled. No state is kept between calls.
 */
#include "Rizirara/Data/Sales/Upgrade/Content/SalesContentDataStoreLocal.hpp"

#include <utility>

namespace rizirara {

void SalesContentDataStoreLocal::getCarapexContent(const std::string&, Success success, Failure failure) {
    getLocalContent("equipmentProtection", std::move(success), std::move(failure));
}

void SalesContentDataStoreLocal::getPlansContent(const std::vector<std::string>&, Success success, Failure failure) {
    getLocalContent("plansContent", std::move(success), std::move(failure));
}

// Success is unnamed because nothing here can call it; the failure closure alone travels on, so
// callers must be ready for an error.
void SalesContentDataStoreLocal::getDevicePaymentOptionsContent(Success, Failure failure) {
    answerWithoutDocument(std::move(failure));
}

void SalesContentDataStoreLocal::getDeviceShippingOptions(Success, Failure failure) {
    answerWithoutDocument(std::move(failure));
}

void SalesContentDataStoreLocal::getSalesContent(Success success, Failure failure) {
    getLocalContent("aem_upgrade_components", std::move(success), std::move(failure));
}

void SalesContentDataStoreLocal::getDeviceDetailContents(const std::string&, Success success, Failure failure) {
    getLocalContent("deviceDetailContents", std::move(success), std::move(failure));
}

void SalesContentDataStoreLocal::getServiceContent(const std::vector<std::string>&, Success success,
                                                   Failure failure) {
    getLocalContent("lookup_services_content", std::move(success), std::move(failure));
}

void SalesContentDataStoreLocal::getAALTradeInContent(Success success, Failure failure) {
    getLocalContent("aal_tradein_content", std::move(success), std::move(failure));
}

// Neither ids nor filters are read, so even an empty id list ends in the failure closure.
void SalesContentDataStoreLocal::getDevicesContent(const std::vector<DevicesContentEntity::Filters>&,
                                                   const std::vector<std::string>&, Success, Failure failure) {
    answerWithoutDocument(std::move(failure));
}

void SalesContentDataStoreLocal::getShopContent(Success success, Failure failure) {
    getLocalContent("shop_tab_content", std::move(success), std::move(failure));
}

} // namespace rizirara
