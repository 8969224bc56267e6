/*
 * Builds the sales web page from its interface file and attaches a new web presenter and view
 * manager before the caller gets the screen to configure.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/SalesWebviewController.hpp"

#include "CorvanaApp/Carrier/Presentation/WebView/WebViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewPresenter.hpp"

namespace veltro {

std::shared_ptr<SalesWebviewController> SalesWebviewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<SalesWebviewController>();
    screen->setPresenterObject(std::make_shared<WebViewPresenter>());
    screen->setSceneViewManager(std::make_shared<WebViewManager>());
    return screen;
}

} // namespace veltro
