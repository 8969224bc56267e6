#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaFAQRow.hpp"

#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "Platform/UI/ViewController.hpp"
#include "VeltroCommon/Data/EndPoint/WebViewEndPoint.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

namespace veltro {

std::shared_ptr<veltroui::ListRowButtonItem> ZuvaFAQRow::make(const std::shared_ptr<platform::ViewController>& screen) {
    veltroui::ListRowButtonItem::ButtonParams params;
    params.id = "";
    params.title = getLocalizedString("ZuvaLease.FAQs");
    params.action = rizirara::Action::WEBVIEW;
    params.actionURI = WebViewEndPoint::zuvaLeaseFAQs().endpointString();
    // The centred text link below the page. The kit has no centred text
    // button template, so its button row in the text-only look stands for
    // it, the row's title as the link's words.
    params.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_BUTTON.identifier;
    params.buttonStyle = veltroui::ButtonStyle::tertiary;
    auto row = veltroui::ListRowButtonItem::make(std::move(params));
    std::weak_ptr<veltroui::ListRowButtonItem> weakRow = row;
    std::weak_ptr<platform::ViewController> weakScreen = screen;
    row->buttonTapEventBlock = [weakRow, weakScreen] {
        auto item = weakRow.lock();
        auto shown = weakScreen.lock();
        if (item && shown) ActionHandler::execute(item, shown);
    };
    return row;
}

} // namespace veltro
