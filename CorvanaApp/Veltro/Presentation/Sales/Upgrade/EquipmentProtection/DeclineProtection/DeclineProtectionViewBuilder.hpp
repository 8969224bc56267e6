#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class View;
}
namespace rizirara {
class EquipmentProtectionEntity;
class LookupServiceEntity;
} // namespace rizirara
namespace veltroui {
class ListRowButtonTableViewCell;
}

namespace veltro {

class DeclineProtectionPresenter;

// Lays the decline page out once: the content's decline header, the comparison
// panel (its left heading the picked service's price with the price addendum,
// its right heading the content's text for going without) and, in the bottom
// bar, the accept button in the primary look over the decline button, both
// wired to the presenter through its tap guard.
class DeclineProtectionViewBuilder {
public:
    using Services = std::vector<std::shared_ptr<rizirara::LookupServiceEntity>>;

    DeclineProtectionViewBuilder(std::shared_ptr<DeclineProtectionPresenter> presenter, Services lookupServices,
                                 std::shared_ptr<rizirara::EquipmentProtectionEntity> equipmentProtectionEntity,
                                 std::optional<std::string> selectedId);

    void build();
    // The panel, made on the first call (none when its nib gives none).
    std::shared_ptr<platform::View> declineOptionConsequenceView();
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueWithProtectionButton() const {
        return continueWithProtectionButton_;
    }
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueWithOutProtectionButton() const {
        return continueWithOutProtectionButton_;
    }
    void setContinueWithProtectionButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell);
    void setContinueWithOutProtectionButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell);
    void buildBottomStackView();

private:
    std::shared_ptr<platform::View> makeDeclineOptionConsequenceView() const;

    std::shared_ptr<DeclineProtectionPresenter> presenter_;
    const Services lookupServices_;
    const std::shared_ptr<rizirara::EquipmentProtectionEntity> equipmentProtectionEntity_;
    const std::optional<std::string> selectedId_;
    std::optional<std::shared_ptr<platform::View>> declineOptionConsequenceView_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueWithProtectionButton_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueWithOutProtectionButton_;
};

} // namespace veltro
