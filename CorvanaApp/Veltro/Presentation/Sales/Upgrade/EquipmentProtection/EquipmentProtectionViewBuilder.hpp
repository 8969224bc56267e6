#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/EquipmentProtectionPresenter.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class View;
}

namespace veltro {

class ProtectionOptionView;
class TwoButtonsTableViewCell;

// Lays the protection offer out once, from scratch: the header and the
// section title, one option card per content in the presenter's order, the
// important-disclosure row, and in the bottom bar skip (left, always enabled)
// and continue (right, enabled once an option is picked). The page's texts come
// from the first content. A card starts out picked when it holds the earlier
// pick or, without one, the first service offered preselected; an earlier pick
// that no card holds any more is dropped.
class EquipmentProtectionViewBuilder {
public:
    using Services = EquipmentProtectionPresenter::Services;
    using ProtectionOption = EquipmentProtectionPresenter::ProtectionOption;

    EquipmentProtectionViewBuilder(std::shared_ptr<EquipmentProtectionPresenter> presenter, Services lookupServices,
                                   std::vector<ProtectionOption> equipmentProtectionEntities);

    void build();
    // The card of one option; an empty card when its nib gives none.
    std::shared_ptr<ProtectionOptionView> createAcceptOptionView(const ProtectionOption& equipmentProtectionItem);
    // The page texts of that option's content, by the content field they come from.
    void setupGlobalItems(const ProtectionOption& equipmentProtectionItem);
    const std::map<std::string, std::string>& globalStrings() const { return globalStrings_; }
    // The disclosure row, made on the first call; none without its text.
    std::shared_ptr<platform::View> importantDisclosure();
    std::shared_ptr<TwoButtonsTableViewCell> twoButtonCell() const { return twoButtonCell_; }
    // Titles and wires the two buttons (when the page has both texts).
    void setTwoButtonCell(std::shared_ptr<TwoButtonsTableViewCell> cell);
    void buildBottomStackView();
    // The price with its currency sign and the addendum raised; plain when the price text is empty.
    static platform::AttributedString priceTitle(const std::string& priceText, const std::string& priceaddendum);

private:
    std::shared_ptr<platform::View> makeImportantDisclosure() const;
    std::optional<std::string> globalString(const std::string& key) const;

    std::shared_ptr<EquipmentProtectionPresenter> presenter_;
    Services lookupServices_;
    std::vector<ProtectionOption> equipmentProtectionEntities_;
    std::map<std::string, std::string> globalStrings_;
    std::optional<std::shared_ptr<platform::View>> importantDisclosure_;
    std::shared_ptr<TwoButtonsTableViewCell> twoButtonCell_;
};

} // namespace veltro
