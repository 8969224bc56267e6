/*
 * Prepares a recovery screen as its view loads: the cells are registered first, then an empty
 * vertical stack is put on the view for the form's rows.
 */
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryFormViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/InputListRowCells.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

void RecoveryFormViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    // The rows come from the interface files of the kit's and the application's cells.
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    InputListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    // Until this assignment stackView() answers null, so the form can be filled only once the view
    // has loaded.
    stackView_ = std::make_shared<platform::StackView>();
    stackView_->setAxis(platform::StackView::Axis::vertical);
    view()->addSubview(stackView_);
}

} // namespace veltro
