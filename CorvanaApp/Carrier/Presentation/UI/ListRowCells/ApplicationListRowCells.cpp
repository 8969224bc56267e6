#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"

#include "CorvanaApp/Carrier/Presentation/CarrierAlertView/ListRowAlertViewTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscriberTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CollectionViewCells/ButtonCollectionViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/DisclaimerCell/ListRowDisclaimerCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/IconCells/ListRowTableViewCell03.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/IconCells/ListRowTableViewCell04.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/IconCells/VrtLabelImageTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell02.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell05.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell06.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell08.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell11.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell12.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell14.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell13.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowLabelWithCircleViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowThreeLabelTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/Views/ListRowView08.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/Views/SwitcherView.hpp"
#include "Platform/UI/Nib.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/Views/CurrentDeviceView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/Views/CartSummaryView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/OrderConfirmation/Cells/TwoLinkTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/DeviceCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/TableViewCell/ListRow30TableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/TableViewCell/ListRowCircleViewLabel01Cell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentHistory/TableViewCell/PaymentHistoryTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/ListRowTermsAndConditionsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/TableViewCells/SelectPaymentTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneSpecsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneSpecsView.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneWallFilterView.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageIconMessageTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageLineItemTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageLineTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageProgressGraphTableViewCell.hpp"

namespace veltro {

namespace {

template <typename Cell>
veltroui::ListRowCellRegistry::Factory applicationCellFactory() {
    return [] { return std::make_shared<Cell>(); };
}

template <typename View>
void registerApplicationViewNib(const char* name) {
    platform::Nib::registerNib(name, [] { return std::vector<std::shared_ptr<platform::View>>{std::make_shared<View>()}; });
}

} // namespace

void ApplicationListRowCells::registerAll() {
    static const bool registered = [] {
        using I = veltroui::ListRowCellIdentifier;
        auto& registry = veltroui::ListRowCellRegistry::shared();
        registry.registerCell(I::LIST_ROW_CELL_02, applicationCellFactory<ListRowTableViewCell02>());
        registry.registerCell(I::LIST_ROW_CELL_03, applicationCellFactory<ListRowTableViewCell03>());
        registry.registerCell(I::LIST_ROW_CELL_04, applicationCellFactory<ListRowTableViewCell04>());
        registry.registerCell(I::LIST_ROW_CELL_05, applicationCellFactory<ListRowTableViewCell05>());
        registry.registerCell(I::LIST_ROW_CELL_06, applicationCellFactory<ListRowTableViewCell06>());
        registry.registerCell(I::LIST_ROW_CELL_08, applicationCellFactory<ListRowTableViewCell08>());
        registry.registerCell(I::LIST_ROW_CELL_11, applicationCellFactory<ListRowTableViewCell11>());
        registry.registerCell(I::LIST_ROW_CELL_12, applicationCellFactory<ListRowTableViewCell12>());
        registry.registerCell(I::LIST_ROW_CELL_13, applicationCellFactory<ListRowTableViewCell13>());
        registry.registerCell(I::LIST_ROW_CELL_14, applicationCellFactory<ListRowTableViewCell14>());
        registry.registerCell(I::LIST_ROW_DISCLAIMER, applicationCellFactory<ListRowDisclaimerCell>());
        registry.registerCell(I::THREE_LABEL_CELL, applicationCellFactory<ListRowThreeLabelTableViewCell>());
        registry.registerCell(I::LIST_ROW_VERTICAL_LABEL_IMAGE, applicationCellFactory<VrtLabelImageTableViewCell>());
        registry.registerCell(I::TWO_BUTTON_CELL, applicationCellFactory<TwoButtonsTableViewCell>());
        registry.registerCell(I::TWO_LINK_CELL, applicationCellFactory<TwoLinkTableViewCell>());
        registry.registerCell(I::LIST_ROW_ALERT_VIEW, applicationCellFactory<ListRowAlertViewTableViewCell>());
        registry.registerCell(I::LIST_ROW_CIRCLE_01, applicationCellFactory<ListRowCircleViewLabel01Cell>());
        registry.registerCell(I::LIST_ROW_30, applicationCellFactory<ListRow30TableViewCell>());
        registry.registerCell(I::LIST_ROW_PAYMENT_HISTORY, applicationCellFactory<PaymentHistoryTableViewCell>());
        registry.registerCell(I::LIST_ROW_SELECT_PAYMENT, applicationCellFactory<SelectPaymentTableViewCell>());
        registry.registerCell(I::CURRENT_DEVICE, applicationCellFactory<CurrentDeviceView>());
        // A package's device row and the cart's totals card.
        registry.registerCell(I::DEVICE_CELL, applicationCellFactory<DeviceCell>());
        CartSummaryView::registerNib();
        registry.registerCell(I::PHONE_SPECS_CELL, applicationCellFactory<PhoneSpecsTableViewCell>());
        PhoneSpecsView::registerNib();
        PhoneWallFilterView::registerNib();
        // The Usage tab's cards, their lines and the billing-cycle bar.
        registry.registerCell(I::LIST_ROW_USAGE, applicationCellFactory<UsageLineTableViewCell>());
        registry.registerCell(I::LIST_ROW_USAGE_LINE, applicationCellFactory<UsageLineItemTableViewCell>());
        registry.registerCell(I::LIST_ROW_USAGE_PROGRESS_BAR, applicationCellFactory<UsageProgressGraphTableViewCell>());
        registerApplicationViewNib<UsageIconMessageTableViewCell>(UsageIconMessageTableViewCell::kNibName);
        registerApplicationViewNib<ButtonCollectionViewCell>(ButtonCollectionViewCell::kNibName);
        registerApplicationViewNib<ListRowView08>(ListRowView08::kNibName);
        registerApplicationViewNib<SwitcherView>(SwitcherView::kNibName);
        registerApplicationViewNib<SubscriberTableViewCell>(SubscriberTableViewCell::kNibName);
        registerApplicationViewNib<ListRowLabelWithCircleViewCell>(ListRowLabelWithCircleViewCell::kNibName);
        registerApplicationViewNib<CurrentDeviceView>(CurrentDeviceView::kNibName);
        registerApplicationViewNib<ListRowTermsAndConditionsTableViewCell>(
            ListRowTermsAndConditionsTableViewCell::kNibName);
        return true;
    }();
    (void)registered;
}

const std::vector<std::string>& ApplicationListRowCells::nibNames() {
    static const std::vector<std::string> names{
        ListRowTableViewCell02::kNibName, ListRowTableViewCell03::kNibName,         ListRowTableViewCell04::kNibName,
        ListRowTableViewCell05::kNibName, ListRowTableViewCell06::kNibName,         ListRowTableViewCell08::kNibName,
        ListRowTableViewCell13::kNibName, ListRowThreeLabelTableViewCell::kNibName, VrtLabelImageTableViewCell::kNibName,
        TwoButtonsTableViewCell::kNibName, ButtonCollectionViewCell::kNibName,      ListRowView08::kNibName,
        SwitcherView::kNibName,           ListRowTableViewCell11::kNibName,         ListRowDisclaimerCell::kNibName,
        ListRowTableViewCell12::kNibName, ListRowLabelWithCircleViewCell::kNibName,
        ListRowTableViewCell14::kNibName, SubscriberTableViewCell::kNibName, ListRow30TableViewCell::kNibName,
        veltroui::ListRowCellIdentifier::LIST_ROW_CIRCLE_01.nibName, SelectPaymentTableViewCell::kNibName,
        ListRowTermsAndConditionsTableViewCell::kNibName,
        veltroui::ListRowCellIdentifier::PHONE_SPECS_CELL.nibName, PhoneSpecsView::kNibName, PhoneWallFilterView::kNibName,
        veltroui::ListRowCellIdentifier::LIST_ROW_USAGE.nibName,
        veltroui::ListRowCellIdentifier::LIST_ROW_USAGE_LINE.nibName,
        veltroui::ListRowCellIdentifier::LIST_ROW_USAGE_PROGRESS_BAR.nibName, UsageIconMessageTableViewCell::kNibName,
        DeviceCell::kNibName, CartSummaryView::kNibName};
    return names;
}

} // namespace veltro
