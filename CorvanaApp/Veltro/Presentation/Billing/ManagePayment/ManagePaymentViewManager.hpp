#pragma once

#include "VeltroUICommon/Items/DividerStyle.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class TableViewCell;
}
namespace rizirara {
class PaymentMethodEntity;
}
namespace veltroui {
class ExpandableView;
}

namespace veltro {

class ListRowTextField01TableViewCell;
class ManagePaymentPresenter;
class ManagePaymentView;

// Lays the wallet page out in its screen's stack: one expandable row per
// stored method (the summary as its header, the edit form as its body), the
// add row and the make-a-payment row. Each row's id is its method's id, and
// each row's controls go to the presenter in a record under that id. Every
// build starts from an empty stack; the builder keeps nothing of the screen
// beyond one build.
class ManagePaymentViewManager {
public:
    static constexpr int kExpiryFieldTag = 201;
    static constexpr int kZipFieldTag = 2;
    static constexpr int kNicknameFieldTag = 3;
    static constexpr double kPrimaryRowHeight = 135.0;

    explicit ManagePaymentViewManager(const std::shared_ptr<ManagePaymentPresenter>& presenter);

    using MethodList = std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>>;
    void build(const MethodList& managePaymentEntity);

    // The text-field rows of the current build, in creation order.
    const std::vector<std::shared_ptr<ListRowTextField01TableViewCell>>& validatingViewHolder() const {
        return validatingViewHolder_;
    }

private:
    // The steps of build(). Private: each appends to the stack or to an entry
    // that build() has just laid out and names, and called alone would add
    // rows with no record for the presenter.
    void setupView(const std::shared_ptr<rizirara::PaymentMethodEntity>& method);
    std::shared_ptr<ManagePaymentView> addViewSubRows(const rizirara::PaymentMethodEntity& method,
                                                      veltroui::ExpandableView& expandableView);
    void addDividerView(veltroui::DividerStyle style, veltroui::ExpandableView& expandableView);
    void addTwoButtonView(veltroui::ExpandableView& expandableView, ManagePaymentView& managePaymentView);
    void addLabelTextFieldView(const std::string& label, const std::string& value, int fieldTag,
                               veltroui::ExpandableView& expandableView, ManagePaymentView& managePaymentView);
    void setTextFieldValidator(const std::shared_ptr<ListRowTextField01TableViewCell>& cell,
                               ManagePaymentView& managePaymentView);
    void addPrimarySwitch(const rizirara::PaymentMethodEntity& method, veltroui::ExpandableView& expandableView,
                          ManagePaymentView& managePaymentView);
    void addOwnershipQuestion(const rizirara::PaymentMethodEntity& method, veltroui::ExpandableView& expandableView,
                              ManagePaymentView& managePaymentView);
    void addAddRow();
    void addMakePaymentRow();
    std::shared_ptr<ListRowTextField01TableViewCell> getTextFieldWithLabelView();

    std::weak_ptr<ManagePaymentPresenter> presenter_;
    std::vector<std::shared_ptr<ListRowTextField01TableViewCell>> validatingViewHolder_;
    // The button cells of the current build: their buttons reach them weakly.
    std::vector<std::shared_ptr<platform::TableViewCell>> buttonCells_;
};

} // namespace veltro
