#pragma once

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/ColorChooserDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeChooserDelegate.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Rizirara/Domain/Sales/NewDevice/SalesItemEntity.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Button;
}
namespace rizirara {
class DevicesContentEntity;
class LumoraContentEntity;
class NewDeviceContent;
} // namespace rizirara

namespace veltro {

class ColorChooser;
class ErrorEntity;
class IdentifiedViewTapGestureRecognizer;
class SizeChooser;

// What the device product pages share: the page texts, the shown device
// group's content, the selected item and product, the choosers that reported
// last, the add-to-cart button with its availability, the selected item's
// pictures; the content loads a page runs in its dispatch group, the
// selection bookkeeping of a colour or storage pick, and the screens the page
// opens (overview sections, reviews page, image gallery). The pages decide
// what to load, which failure ends them and when to build.
class PDPBasePresenter : public SalesBasePresenter,
                         public SalesFlowCoordinator,
                         public ColorChooserDelegate,
                         public SizeChooserDelegate {
public:
    // The ids of the reviews page's two write-review buttons, removed by the page script.
    static constexpr std::string_view kWriteReviewButtonIDs[] = {"TTwriteReviewBtn", "TTwriteReviewBtn-portrait"};

    PDPBasePresenter();

    // --- State ---
    const std::shared_ptr<rizirara::DevicesContentEntity>& deviceDetailsContentEntity() const {
        return deviceDetailsContentEntity_;
    }
    void setDeviceDetailsContentEntity(std::shared_ptr<rizirara::DevicesContentEntity> content) {
        deviceDetailsContentEntity_ = std::move(content);
    }
    const std::shared_ptr<rizirara::DevicesContentEntity>& prevDeviceDetailsContentEntity() const {
        return prevDeviceDetailsContentEntity_;
    }
    void setPrevDeviceDetailsContentEntity(std::shared_ptr<rizirara::DevicesContentEntity> content) {
        prevDeviceDetailsContentEntity_ = std::move(content);
    }
    // Read-only, with no setter: only the content loads record
    // their failure, so a page never ends on an error no load had.
    const std::shared_ptr<ErrorEntity>& aemErrorEntity() const { return aemErrorEntity_; }
    const std::shared_ptr<rizirara::NewDeviceContent>& newDeviceContentEntity() const { return newDeviceContentEntity_; }
    void setNewDeviceContentEntity(std::shared_ptr<rizirara::NewDeviceContent> content) {
        newDeviceContentEntity_ = std::move(content);
    }
    const std::shared_ptr<rizirara::LumoraContentEntity>& lumoraContentEntity() const { return lumoraContentEntity_; }
    void setLumoraContentEntity(std::shared_ptr<rizirara::LumoraContentEntity> content) {
        lumoraContentEntity_ = std::move(content);
    }
    const std::optional<std::string>& selectedItemID() const { return selectedItemID_; }
    void setSelectedItemID(std::optional<std::string> id) { selectedItemID_ = std::move(id); }
    bool buildAEMSection() const { return buildAEMSection_; }
    void setBuildAEMSection(bool build) { buildAEMSection_ = build; }
    bool isItemAvailable() const { return isItemAvailable_; }
    void setIsItemAvailable(bool available) { isItemAvailable_ = available; }
    std::shared_ptr<platform::Button> addToCartButton() const { return addToCartButton_; }
    void setAddToCartButton(std::shared_ptr<platform::Button> button) { addToCartButton_ = std::move(button); }
    const std::optional<rizirara::SalesItemEntity::DeviceDetails>& itemDetailsEntity() const {
        return itemDetailsEntity_;
    }
    void setItemDetailsEntity(std::optional<rizirara::SalesItemEntity::DeviceDetails> details) {
        itemDetailsEntity_ = std::move(details);
    }
    const std::vector<std::string>& imageURLs() const { return imageURLs_; }
    void setImageURLs(std::vector<std::string> urls) { imageURLs_ = std::move(urls); }
    std::shared_ptr<ColorChooser> prevColorChooser() const { return prevColorChooser_.lock(); }
    std::shared_ptr<SizeChooser> prevSizeChooser() const { return prevSizeChooser_.lock(); }
    const std::optional<std::string>& selectedProductID() const { return selectedProductID_; }
    void setSelectedProductID(std::optional<std::string> id) { selectedProductID_ = std::move(id); }

    // --- Content loads (each enters the group once and leaves it once) ---
    // The catalogue content of the item's device group; a failure is kept in aemErrorEntity().
    virtual void getDevicesContent(const std::string& itemID, platform::DispatchGroup group, LoadPass pass,
                                   rizirara::ShowStatusBlock showStatusBlock);
    // The texts of the new-device pages; a failure is kept in aemErrorEntity().
    virtual void getNewDeviceContent(platform::DispatchGroup group, LoadPass pass,
                                     rizirara::ShowStatusBlock showStatusBlock);
    // The reservation programme's texts, dropped first; a failure is kept in aemErrorEntity().
    virtual void getLumoraContent(platform::DispatchGroup group, LoadPass pass,
                                  rizirara::ShowStatusBlock showStatusBlock);

    // --- The page's controls and the screens it opens ---
    // The button is enabled exactly when the selected item can be ordered.
    virtual void manageAddToCartButton();
    // A tap on an overview row: its section's screen, or the reviews page.
    virtual void openDeviceOverview(const IdentifiedViewTapGestureRecognizer& sender);
    virtual void showReviewsWebpage();
    virtual void showMoreDeviceImages();
    virtual void showReviews();
    // Whether the selected item is the one reserved in the shopping session.
    virtual bool isSelectedItemReserved() const;

    // The previous chooser's selection is cleared when another one reports;
    // the page's sections are built once.
    void colorChooser(const std::shared_ptr<ColorChooser>& currentColorChooser, const std::string& id,
                      const std::string& name) override;
    void sizeChooser(const std::shared_ptr<SizeChooser>& currentSizeChooser, const std::string& id,
                     const std::string& size) override;

    // --- Analytics ---
    using SalesPresenter::getProductArray;
    using SalesPresenter::reportErrorAnalytics;
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity,
                              std::string_view pageName = kDeviceDetailsPageName);
    // The template's "%@" filled with the session's shop flow (empty without one).
    std::string getPageName(std::string_view pageName) const;
    // The selected item as the one analytics product.
    std::string getProductArray();

    // The reviews page of a device group: the first "%@" of the template
    // replaced by the percent-encoded group id, as text (the id is never read
    // as a format); a template without "%@" stays as it is. The id comes from
    // the server's answer: encoded, a "/", "?" or "&" in it cannot move the
    // link to another page or add a query of its own.
    static std::string reviewsLink(const std::string& linkTemplate, const std::string& groupID);
    // The script that removes the reviews page's write-review buttons.
    static std::string writeReviewButtonsRemoval();

    bool isKindOf(std::string_view className) const override;

protected:
    // The device page's page name, a format filled with the shop flow.
    static constexpr std::string_view kDeviceDetailsPageName =
        AnalyticsConstants::SalesConstants::PAGE_NAME_UPGRADE_SELECT_PHONE;

    std::shared_ptr<PDPBasePresenter> pdpSelf();
    // The session's item, which a page shows when it starts; without one the
    // page shows an internal error ("No itemID") and closes, and there is none.
    std::optional<std::string> sessionItemID();
    // The answers of one page load of `pass`: a value lands in `slot`; a
    // failure lands in `errorSlot` and is reported under `pageName`. Both run
    // `leave` (the load's dispatch group) whatever the pass.
    template <typename Owner, typename Base, typename T>
    std::function<void(T)> valueInto(LoadPass pass, std::weak_ptr<Owner> weak, T Base::*slot,
                                     std::function<void()> leave) {
        return answerFor<T>(
            pass,
            [weak, slot](T value) {
                if (auto owner = weak.lock()) (*owner).*slot = std::move(value);
            },
            std::move(leave));
    }
    template <typename Owner, typename Base>
    std::function<void(std::shared_ptr<ErrorEntity>)> failureInto(LoadPass pass, std::weak_ptr<Owner> weak,
                                                                  std::shared_ptr<ErrorEntity> Base::*errorSlot,
                                                                  std::function<void()> leave,
                                                                  std::string_view pageName = kDeviceDetailsPageName) {
        return answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak, errorSlot, page = std::string(pageName)](std::shared_ptr<ErrorEntity> error) {
                auto owner = weak.lock();
                if (!owner) return;
                (*owner).*errorSlot = error;
                owner->reportErrorAnalytics(error, page);
            },
            std::move(leave));
    }
    // The screen when it is a sales screen.
    std::shared_ptr<AppBaseViewController> salesViewController() const;

private:
    std::shared_ptr<rizirara::DevicesContentEntity> deviceDetailsContentEntity_;
    std::shared_ptr<rizirara::DevicesContentEntity> prevDeviceDetailsContentEntity_;
    std::shared_ptr<ErrorEntity> aemErrorEntity_;
    std::shared_ptr<rizirara::NewDeviceContent> newDeviceContentEntity_;
    std::shared_ptr<rizirara::LumoraContentEntity> lumoraContentEntity_;
    std::optional<std::string> selectedItemID_;
    bool buildAEMSection_ = true;
    bool isItemAvailable_ = true;
    std::shared_ptr<platform::Button> addToCartButton_;
    std::optional<rizirara::SalesItemEntity::DeviceDetails> itemDetailsEntity_;
    std::vector<std::string> imageURLs_;
    // Held weakly: the choosers are views of the page, so a page rebuilt after
    // a pick would otherwise keep its old views alive through the presenter.
    // Only the chooser callbacks set them (no setter): they are the choosers
    // that reported, nothing else.
    std::weak_ptr<ColorChooser> prevColorChooser_;
    std::weak_ptr<SizeChooser> prevSizeChooser_;
    std::optional<std::string> selectedProductID_;
};

} // namespace veltro
