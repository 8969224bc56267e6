#include "Platform/UI/CardScannerView.hpp"

namespace platform {

void CardScannerView::setHideLogo(bool hide) { assign(hideLogo_, hide); }

bool CardScannerView::simulateScan(const CardScanResult& result) {
    if (!handler_) return false;
    auto keep = shared_from_this();
    auto handler = handler_;
    handler(result);
    return true;
}

} // namespace platform
