#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rizirara {
class CartDetailsEntity;
}

namespace veltro {

class ErrorEntity;

// The funnel analytics every sales presenter shares. Adopted by presenters
// that are AppBasePresenters (through SalesBasePresenter, or directly); the
// events leave through the presenter's own trackPage and trackAction, always
// in the sub-section "eStore". Each report reads the shopping session and
// the cart at the moment it runs; the caller's additional data is merged in,
// and a key the report sets itself keeps the report's value.
class SalesPresenter {
public:
    virtual ~SalesPresenter() = default;

    // A page view of the shopping steps before the cart ("Device", the
    // session's order type).
    virtual void upperFunnelPageDisplayedAnalytics(const std::optional<AnalyticsDictionary>& additionalData,
                                                   const std::string& pageName);
    // A page view of the cart and checkout steps ("Checkout", the cart's order type).
    virtual void lowerFunnelPageDisplayedAnalytics(const std::optional<AnalyticsDictionary>& additionalData,
                                                   const std::string& pageName);
    // An error shown on a sales page.
    virtual void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);
    // The cart's products: each package's device, its services and, for a
    // new line, its plan; with the package type when `addPackageType` is true.
    virtual std::vector<AppBasePresenter::AnalyticsProduct> getProductArray(
        const rizirara::CartDetailsEntity& cartDetailsEntity, std::optional<bool> addPackageType = std::nullopt);

    // An action on a page of the shopping steps.
    void trackUpperFunnelActionAnalytics(const std::optional<AnalyticsDictionary>& additionalData,
                                         const std::string& actionName, const std::string& pageName);
    // "Upgrade" or "Gross Add" by the session's flow; nothing without one.
    static std::optional<std::string> getShopFlow();
    // "Gross Add", "Upgrade", "Mixed Order Type" by the cart's type; "" for
    // no cart or a cart of type none.
    static std::string getCartType();
    // The placeholder image name of the session's device type.
    static std::string getPlaceHolderImage();

    // Whether the presenter is of the named sales presenter class or one
    // derived from it (each class adds its own name to its base's).
    virtual bool isKindOf(std::string_view className) const = 0;

    // The page name the platform gives an error value that brings no text of its own.
    static constexpr const char* kGenericErrorDescription = "The operation couldn't be completed.";

private:
    AppBasePresenter* presenter();
};

} // namespace veltro
