#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class DispatchGroup;
}
namespace rizirara {
class NewDeviceContent;
}
namespace veltroui {
class ListRowButtonTableViewCell;
}

namespace veltro {

class DeviceOverviewViewController;
class ErrorEntity;

// Loads the page texts and the device content of the screen's item together,
// builds the asked-for section (all three when none is asked for), lays the
// close button below and reports the page. The device content's failure is
// shown before the texts' one; either closes the screen once read.
class DeviceOverviewPresenter : public SalesBasePresenter {
public:
    std::shared_ptr<DeviceOverviewViewController> deviceOverviewViewController() const;

    void presentScene() override;
    void callApi();
    void getDeviceDetailContent(const std::string& ensembleId, platform::DispatchGroup group, LoadPass pass,
                                rizirara::ShowStatusBlock showStatusBlock);
    void build(const rizirara::NewDeviceContent& newDeviceEntity,
               const rizirara::DevicesContentEntity& deviceDetailsContentEntity);
    // Closes the screen.
    void dismissView();
    void pageDisplayedAnalytics();

    const std::vector<veltroui::ListRowSection>& listRowSections() const { return listRowSections_; }
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueButton() const { return continueButton_; }
    bool isKindOf(std::string_view className) const override;

private:
    // The section builders, the content fields and the button row are
    // private, not overridable or settable: each builder
    // appends to the sections of the load that is being built and the button
    // row is wired as it is laid, so called or set from outside they would
    // add sections or a button no load asked for. The screen reads the built
    // sections and the row through the getters above.
    using Product = rizirara::DevicesContentEntity::Device::Product;

    void getAEMContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void buildOverviewSection(const rizirara::NewDeviceContent& texts, const Product& product);
    void buildWhatsInTheBox(const rizirara::NewDeviceContent& texts, const Product& product);
    void buildSpecsSection(const rizirara::NewDeviceContent& texts, const Product& product);
    void addSection(const platform::AttributedString& header, const std::string& bodyCell,
                    const std::optional<platform::AttributedString>& body);
    void setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> row);
    std::string pageName() const;
    void reset();

    std::shared_ptr<rizirara::NewDeviceContent> newDeviceContentEntity_;
    std::shared_ptr<rizirara::DevicesContentEntity> deviceDetailsContentEntity_;
    // The failures of the texts' and the device content's loads (the trailing
    // underscore marks a private member).
    std::shared_ptr<ErrorEntity> newDeviceContentError_;
    std::shared_ptr<ErrorEntity> deviceDetailContentError_;
    std::vector<veltroui::ListRowSection> listRowSections_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueButton_;
};

} // namespace veltro
