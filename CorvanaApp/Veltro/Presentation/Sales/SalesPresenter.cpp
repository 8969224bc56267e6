/*
 * Builds the analytics reports shared by the sales presenters and sends them through the
 * AppBasePresenter that the same object also is. A report first finds that base, then fills a
 * dictionary from the shared shopping session or cart, merges in the caller's keys where it
 * accepts them, and hands the result to trackPage or trackAction. Nothing is kept between reports,
 * so two in a row can differ when the session or cart changed in between. getProductArray stands
 * apart: it flattens the cart it is given into a product list and sends nothing.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/SalesPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace veltro {

namespace {

using Keys = AnalyticsConstants::KeyDefinitions;
using Context = AnalyticsConstants::ContextVariables;
using rizirara::CartDetailsEntity;

std::string text(std::string_view value) { return std::string(value); }

const std::string kEStore = text(Context::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE);

std::string devicesInCart() {
    auto cart = rizirara::ShoppingCartEntity::shared()->cartDetailsEntity;
    // Counts packages, not products: one package with a device and two services adds 1. No cart
    // reports "0", the same as an empty one.
    return std::to_string(cart ? cart->packages.size() : 0);
}

// The report's own keys stay; the caller's other keys are added.
AnalyticsDictionary merged(AnalyticsDictionary own, const std::optional<AnalyticsDictionary>& additional) {
    // insert skips a key that is already there, so a caller's own order type can't replace the one
    // the report worked out.
    if (additional) own.insert(additional->begin(), additional->end());
    return own;
}

// The package's type as the product list tells it: "Gross Add", "Upgrade",
// or "" for any other package.
std::optional<std::string> getPackageType(CartDetailsEntity::Package::PackageType type) {
    switch (type) {
    case CartDetailsEntity::Package::PackageType::grossAdd:
        return text(AnalyticsConstants::SalesConstants::ORDER_TYPE_GROSS_ADD);
    case CartDetailsEntity::Package::PackageType::upgrade:
        return text(AnalyticsConstants::SalesConstants::ORDER_TYPE_UPGRADE);
    case CartDetailsEntity::Package::PackageType::other:
        break;
    }
    // An empty string rather than nullopt: a product whose type was asked for but has no name
    // stays distinct from one whose type was not asked for.
    return std::string();
}

} // namespace

// SalesPresenter doesn't derive from AppBasePresenter, so this casts sideways through the concrete
// object. It gives null when that object is not an AppBasePresenter, and the reports then return
// without sending.
AppBasePresenter* SalesPresenter::presenter() { return dynamic_cast<AppBasePresenter*>(this); }

std::optional<std::string> SalesPresenter::getShopFlow() {
    auto flow = rizirara::ShoppingEntity::shared()->flow;
    if (!flow) return std::nullopt;
    // Any flow other than upgrade counts as a gross add.
    return *flow == rizirara::ShoppingEntity::Flow::upgrade
               ? text(AnalyticsConstants::SalesConstants::ORDER_TYPE_UPGRADE)
               : text(AnalyticsConstants::SalesConstants::ORDER_TYPE_GROSS_ADD);
}

std::string SalesPresenter::getCartType() {
    auto cart = rizirara::ShoppingCartEntity::shared()->cartDetailsEntity;
    if (!cart) return text(AnalyticsConstants::KeyValues::VALUE_UNAVAILABLE);
    switch (cart->cartType) {
    case CartDetailsEntity::CartType::grossAdd:
        return text(AnalyticsConstants::SalesConstants::ORDER_TYPE_GROSS_ADD);
    case CartDetailsEntity::CartType::upgrade:
        return text(AnalyticsConstants::SalesConstants::ORDER_TYPE_UPGRADE);
    // A cart of type other is reported as mixed, whereas a single package of type other gets an
    // empty type in getPackageType.
    case CartDetailsEntity::CartType::other:
        return text(AnalyticsConstants::SalesConstants::ORDER_TYPE_MIXED);
    case CartDetailsEntity::CartType::none:
        break;
    }
    return text(AnalyticsConstants::KeyValues::VALUE_UNAVAILABLE);
}

std::string SalesPresenter::getPlaceHolderImage() { return Sales::getPlaceHolderImage(); }

void SalesPresenter::upperFunnelPageDisplayedAnalytics(const std::optional<AnalyticsDictionary>& additionalData,
                                                       const std::string& pageName) {
    auto* base = presenter();
    if (!base) return;
    // A session without a flow still sends the order type key, with an empty value.
    AnalyticsDictionary data{
        {text(Keys::KEY_APP_APP_ORDER_TYPE), getShopFlow().value_or("")},
        {text(Keys::KEY_APP_SITE_SUBSUBSECTION), text(Context::CONTEXT_SITE_SUBSUBSECTION_SALES_DEVICE)},
        {text(Keys::KEY_DEVICES_IN_APP_CART), devicesInCart()},
    };
    base->trackPage(kEStore, pageName, merged(std::move(data), additionalData), nullptr);
}

void SalesPresenter::lowerFunnelPageDisplayedAnalytics(const std::optional<AnalyticsDictionary>& additionalData,
                                                       const std::string& pageName) {
    auto* base = presenter();
    if (!base) return;
    // The order type comes from the cart here, not from the session: with an upgrade flow and a
    // cart of type other, the upper funnel reports the upgrade type and this page the mixed one.
    AnalyticsDictionary data{
        {text(Keys::KEY_APP_APP_ORDER_TYPE), getCartType()},
        {text(Keys::KEY_DEVICES_IN_APP_CART), devicesInCart()},
        {text(Keys::KEY_APP_SITE_SUBSUBSECTION), text(Context::CONTEXT_SITE_SUBSUBSECTION_SALES_CHECKOUT)},
    };
    base->trackPage(kEStore, pageName, merged(std::move(data), additionalData), nullptr);
}

void SalesPresenter::trackUpperFunnelActionAnalytics(const std::optional<AnalyticsDictionary>& additionalData,
                                                     const std::string& actionName, const std::string& pageName) {
    auto* base = presenter();
    if (!base) return;
    // The page name travels three times: under two keys here and as trackAction's own argument.
    AnalyticsDictionary data{
        {text(Keys::KEY_APP_PAGENAME), pageName},
        {text(Keys::KEY_APP_PAGENAME_ONLCLICK), pageName},
        {text(Keys::KEY_APP_APP_ORDER_TYPE), getShopFlow().value_or("")},
        {text(Keys::KEY_APP_SITE_SUBSUBSECTION), text(Context::CONTEXT_SITE_SUBSUBSECTION_SALES_DEVICE)},
        {text(Keys::KEY_DEVICES_IN_APP_CART), devicesInCart()},
    };
    base->trackAction(kEStore, actionName, pageName, merged(std::move(data), additionalData));
}

void SalesPresenter::reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity) {
    auto* base = presenter();
    if (!base) return;
    // A null error, or one without a code or message, gives empty strings, so the four keys are
    // present in each error report.
    AnalyticsDictionary data{
        {text(Keys::KEY_APP_ERROR_HANDLING), text(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
        {text(Keys::KEY_APP_ERROR_CODES), errorEntity && errorEntity->code ? *errorEntity->code : ""},
        {text(Keys::KEY_APP_MESSAGE), errorEntity && errorEntity->message ? *errorEntity->message : ""},
        {text(Keys::KEY_APP_PAGE_WITH_MESSAGE), pageName},
    };
    // The page where the error was shown travels only in the dictionary; the page name argument
    // carries the generic description, or nothing when there is no error. The entity itself goes
    // in the last argument, which the two page reports leave null.
    base->trackPage(kEStore, errorEntity ? kGenericErrorDescription : "", data, errorEntity);
}

std::vector<AppBasePresenter::AnalyticsProduct> SalesPresenter::getProductArray(
    const CartDetailsEntity& cartDetailsEntity, std::optional<bool> addPackageType) {
    using Product = AppBasePresenter::AnalyticsProduct;
    std::vector<Product> products;
    for (const auto& package : cartDetailsEntity.packages) {
        std::optional<std::string> type;
        // Left out or false, the flag leaves the type at nullopt for the package's products.
        if (addPackageType.value_or(false)) type = getPackageType(package.packageType);
        const auto& sub = package.subpackage;
        products.emplace_back(std::nullopt, sub.device.itemID, 1, std::nullopt, type);
        for (const auto& service : sub.services) {
            products.emplace_back(std::nullopt, service.serviceSOCSKU, 1, std::nullopt, type);
        }
        // Only a gross add lists its plan: with two services it yields four products (device, two
        // services, plan), while an upgrade with the same services yields three. A gross add
        // without a plan still adds its entry, with no SKU.
        if (package.packageType == CartDetailsEntity::Package::PackageType::grossAdd) {
            std::optional<std::string> plan = sub.plan ? sub.plan->planSOCSKU : std::nullopt;
            products.emplace_back(std::nullopt, plan, 1, std::nullopt, type);
        }
    }
    return products;
}

} // namespace veltro
