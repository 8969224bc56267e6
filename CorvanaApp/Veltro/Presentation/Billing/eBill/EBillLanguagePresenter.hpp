#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <memory>
#include <string>

namespace veltro {

class EBillLanguageViewController;

// Loads the paperless settings on every appearance (only to title the
// screen) and lists English and Spanish; English answers the screen's
// delegate and closes, Spanish opens the consent in this screen's place.
class EBillLanguagePresenter : public AppBasePresenter, public veltroui::ListRowTableViewManangerDelegate {
public:
    std::shared_ptr<EBillLanguageViewController> viewController() const;

    void presentScene() override;
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // English, and a row whose link names a screen (the Spanish consent).
    bool answers(const veltroui::ListRowItem& item) const override;
    virtual void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);
};

} // namespace veltro
