#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ChangePickupStore/ChangeStoreViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStorePresenter.hpp"

#include <memory>

namespace veltro {

class ChangeStoreViewController;

// The pickup-store screen's presenter, driving the locator it embeds: its
// searches ask only for stores with the cart's devices in stock (each a load
// pass, so an overtaken search's answer changes nothing), their answer is
// listed by ChangeStoreViewBuilder and pinned on the locator's map (a
// favourite store only when it can hand the devices over), a picked
// store shows in the pickup-store panel, and its reports carry the checkout's
// names. A typed text is searched as text (the server finds the stores near
// the ZIP code or address it names). A failed search changes nothing shown:
// the list, the pins and the panel keep the earlier answer.
class ChangeStorePresenter : public FindStorePresenter, public SalesPresenter {
public:
    std::shared_ptr<ChangeStoreViewController> changeStoreVC() const;
    // The locator embedded in the pickup-store screen.
    std::shared_ptr<FindStoreViewController> viewController() const override;

    void callApiWith(std::optional<double> latitude, std::optional<double> longitude,
                     std::optional<std::string> searchText) override;
    void presentStoreDetails(const StoreDetails& storeDetails) override;
    // The list and the pins from the held answer; nothing without the
    // screen's page texts.
    void displayStores();
    // The locator's filters list the stores with stock alone, as a search
    // does: no road of the locator lists a store that cannot hand the devices over.
    void filter(bool sales, bool repair, bool spanish, bool payment) override;

    void pageLoadedAnalytics() override;
    void mapClickAnalytics() override;
    void listClickAnalytics() override;
    void searchViaTextAnalytics() override;
    void searchViaMapAnalytics() override;
    void storeSelectedAnalytics();

    bool isKindOf(std::string_view className) const override;

protected:
    void showAnswer(const std::optional<std::string>& searchText) override;
    void searchFailed(const std::shared_ptr<ErrorEntity>& error) override;

private:
    std::string pageName(std::string_view format) const;

    // The rows of the last display, shown again for stores that show the same.
    ChangeStoreViewBuilder::KeptRows keptRows_;
};

} // namespace veltro
