#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"

#include <memory>

namespace veltro {

// The in-app web page of the sales screens (device reviews, the checkout's
// terms, the reservation questions): the application's web page, which like
// every sales screen never asks whether chat is possible. Its opener sets the
// link, the title and the script and pushes it. It shows no chat icon, as
// the marker keeps its one meaning (the base skips the eligibility question)
// on every screen that carries it (SalesScreen.hpp says why).
class SalesWebviewController : public WebViewController, public ChatMarker {
public:
    static constexpr const char* kStoryboard = "SalesWebview";
    static std::shared_ptr<SalesWebviewController> makeScene();
};

} // namespace veltro
