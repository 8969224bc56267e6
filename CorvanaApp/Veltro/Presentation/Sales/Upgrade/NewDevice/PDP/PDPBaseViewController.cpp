/*
 * Lays out a product page's scrolled stack while the view loads, then registers the row cells and
 * starts the page's presenter.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/PDPBaseViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

void PDPBaseViewController::loadView() {
    SalesBaseViewController::loadView();
    stackView_ = loadScrolledPage(12).stackView;
}

void PDPBaseViewController::viewDidLoad() {
    SalesBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    // Comes last, so the cells are registered and the background is set by the time the presenter
    // begins loading.
    if (auto owner = pagePresenter()) owner->presentScene();
}

} // namespace veltro
