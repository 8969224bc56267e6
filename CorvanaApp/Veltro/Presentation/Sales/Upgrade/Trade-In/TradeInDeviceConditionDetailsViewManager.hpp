#pragma once

#include <memory>
#include <string>

namespace rizirara {
class DevicesContentEntity;
class SalesContentEntity;
class SubscriberEntity;
} // namespace rizirara

namespace veltro {

class TradeInDeviceConditionDetailsPresenter;

// Lays out the upgrade trade-in page: the current-device header, the line's
// device card (picture, model, colour and storage, the line's number), the
// trade-in explanation, and Continue in the bottom area. Made for one layout.
class TradeInDeviceConditionDetailsViewManager {
public:
    explicit TradeInDeviceConditionDetailsViewManager(std::shared_ptr<TradeInDeviceConditionDetailsPresenter> presenter);

    // Nothing when the screen or a part of the page content is missing.
    void displayCells(const rizirara::SubscriberEntity& subscriberContent,
                      const rizirara::DevicesContentEntity& deviceContent,
                      const rizirara::SalesContentEntity& aemContent);

    // "Space Gray, 64GB": each word of the colour capitalised, the storage
    // value and unit run together.
    static std::string contractTypeText(const rizirara::DevicesContentEntity& deviceContent, const std::string& itemID);

private:
    std::shared_ptr<TradeInDeviceConditionDetailsPresenter> presenter_;
};

} // namespace veltro
