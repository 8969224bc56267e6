#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/DeviceOverview/DeviceOverviewViewController.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/NewDeviceContent.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class StackView;
class View;
} // namespace platform
namespace rizirara {
class DevicesContentEntity;
}
namespace veltroui {
class CardView;
}

namespace veltro {

class ColorChoice;
class DeviceColorsAndStorageView;
class IdentifiedViewTapGestureRecognizer;
class PDPBasePresenter;
class SizeChoice;

// What the product pages' layouts share: the card around the device's
// details, and the device-overview rows (overview, key features, what's in
// the box), each a titled row with an arrow whose tap goes to the presenter
// with the row's section.
class PDPBaseViewManager {
public:
    using SectionName = DeviceOverviewViewController::SectionName;
    using RowAction = void (PDPBasePresenter::*)(const IdentifiedViewTapGestureRecognizer&);

    static constexpr const char* kRowArrowImage = "CTA-Arrow";

    virtual ~PDPBaseViewManager() = default;

    const std::shared_ptr<veltroui::CardView>& deviceDetailsCard() const { return deviceDetailsCard_; }
    void setDeviceDetailsCard(std::shared_ptr<veltroui::CardView> card) { deviceDetailsCard_ = std::move(card); }

    // The three overview rows, each followed by a divider, appended to the stack.
    virtual void buildDeviceOverviewSection(const std::shared_ptr<PDPBasePresenter>& presenter,
                                            const rizirara::NewDeviceContent::NewdeviceComponentProperty& texts,
                                            platform::StackView& stackView, RowAction action);
    // One overview row; nothing when its cell does not load.
    virtual std::shared_ptr<platform::View> createExtraDetailsView(const std::shared_ptr<PDPBasePresenter>& presenter,
                                                                   const std::string& title, SectionName viewID,
                                                                   RowAction action);

protected:
    static constexpr std::size_t kSizesPerRow = 4;

    // The device card of `content` in place of the previous one, at the top
    // of the page's stack; nothing when no card can be made.
    void replaceDeviceDetailsCard(const std::shared_ptr<platform::StackView>& main,
                                  const std::shared_ptr<platform::View>& content);
    // The storage choices in rows of four, the row of `selected` showing it
    // chosen, each chooser reporting to the presenter.
    static void addSizeChoosers(platform::StackView& stackView, const std::shared_ptr<PDPBasePresenter>& presenter,
                                const std::vector<std::shared_ptr<const SizeChoice>>& choices, std::size_t selected);
    // The swatches of the items that the content gives a colour (hex code and
    // name), in the items' order; `selected` is the place of the selected item
    // among them (the first when it has none), `shipDate` its ship date.
    struct ColorChoices {
        std::vector<std::shared_ptr<const ColorChoice>> choices;
        std::size_t selected = 0;
        std::string shipDate;
    };
    static ColorChoices colorChoices(const rizirara::DevicesContentEntity& content,
                                     const std::vector<std::string>& itemIDs,
                                     const std::optional<std::string>& selectedItemID);
    // The chooser holder with the colour chooser, its selected swatch chosen,
    // reporting to the presenter; none when the holder does not load or there
    // is no colour.
    static std::shared_ptr<DeviceColorsAndStorageView> addColorChooser(const std::shared_ptr<PDPBasePresenter>& presenter,
                                                                        const ColorChoices& colors);
    // The ship date with its green dot under the colours; nothing when its row does not load.
    static void addShipDateRow(platform::StackView& stackView, const std::string& shipDate);

private:
    std::shared_ptr<veltroui::CardView> deviceDetailsCard_;
};

} // namespace veltro
