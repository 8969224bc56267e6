#pragma once

#include "Rizirara/Domain/Ebill/EBillEntity.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace veltroui {
class ListRowDividerItem;
class ListRowItem;
class ListRowSpacerItem;
}

namespace veltro {

class EBillPresenter;

// The rows of the paperless-billing pages: enrolment and management, each one
// section ending in the Cancel and Save buttons wired to the presenter.
class EBillViewModelBuilder {
public:
    explicit EBillViewModelBuilder(std::shared_ptr<EBillPresenter> presenter);

    std::shared_ptr<EBillPresenter> presenter() const { return presenter_; }
    // The presenter the buttons of pages built from now on call.
    void setPresenter(std::shared_ptr<EBillPresenter> presenter) { presenter_ = std::move(presenter); }

    // The enrolment page; Save goes through the check-paying service question.
    std::vector<veltroui::ListRowSection> build(const std::optional<std::string>& selectedEBillMethod,
                                                std::optional<rizirara::EBillEntity::Language> billingLanguage);
    // The management page, with the cancel row; Save saves at once.
    std::vector<veltroui::ListRowSection> buildManageEBill(
        const std::optional<std::string>& selectedEBillMethod,
        std::optional<rizirara::EBillEntity::Language> billingLanguage);

    // The reused rows, read-only: one spacer or divider object stands at
    // several places of a page, so a row changed from outside would change
    // every place it stands.
    std::shared_ptr<const veltroui::ListRowSpacerItem> spacerItem() const { return spacerItem_; }
    std::shared_ptr<const veltroui::ListRowDividerItem> dividerItem() const { return dividerItem_; }
    std::shared_ptr<const veltroui::ListRowSpacerItem> whiteSpacerItem() const { return whiteSpacerItem_; }
    std::shared_ptr<const veltroui::ListRowItem> enrolItem1() const { return enrolItem1_; }
    std::shared_ptr<const veltroui::ListRowItem> enrolItem2() const { return enrolItem2_; }
    std::shared_ptr<const veltroui::ListRowItem> enrolItem3() const { return enrolItem3_; }

private:
    std::shared_ptr<veltroui::ListRowItem> deliveryRow(const std::optional<std::string>& selectedEBillMethod) const;
    std::shared_ptr<veltroui::ListRowItem> languageRow(std::optional<rizirara::EBillEntity::Language> language) const;
    std::shared_ptr<veltroui::ListRowItem> buttonsRow(bool enrolment) const;

    std::shared_ptr<veltroui::ListRowSpacerItem> spacerItem_;
    std::shared_ptr<veltroui::ListRowDividerItem> dividerItem_;
    std::shared_ptr<EBillPresenter> presenter_;
    std::shared_ptr<veltroui::ListRowSpacerItem> whiteSpacerItem_;
    std::shared_ptr<veltroui::ListRowItem> enrolItem1_;
    std::shared_ptr<veltroui::ListRowItem> enrolItem2_;
    std::shared_ptr<veltroui::ListRowItem> enrolItem3_;
};

} // namespace veltro
