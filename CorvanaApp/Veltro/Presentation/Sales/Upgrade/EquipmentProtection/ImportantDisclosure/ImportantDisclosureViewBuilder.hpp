#pragma once

#include <memory>

namespace rizirara {
class EquipmentProtectionEntity;
}
namespace veltroui {
class ListRowButtonTableViewCell;
}

namespace veltro {

class ImportantDisclosurePresenter;

// Fills the disclosure page once: the content's text in light Body1, and the
// standard bottom bar with a primary "OK" whose tap goes to the presenter
// through its tap guard.
class ImportantDisclosureViewBuilder {
public:
    ImportantDisclosureViewBuilder(std::shared_ptr<ImportantDisclosurePresenter> presenter,
                                   std::shared_ptr<rizirara::EquipmentProtectionEntity> equipmentProtectionContent);

    void build();

    std::shared_ptr<veltroui::ListRowButtonTableViewCell> okayButton() const { return okayButton_; }
    // Titles and wires the cell's button and hands it to the presenter.
    void setOkayButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell);

private:
    void buildBottomStackView();

    std::shared_ptr<ImportantDisclosurePresenter> presenter_;
    std::shared_ptr<rizirara::EquipmentProtectionEntity> equipmentProtectionContent_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> okayButton_;
};

} // namespace veltro
