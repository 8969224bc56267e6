/*
 * Passes scan results to the installed handler, either given directly or taken from a fixture
 * card. The fixture and the availability flag are shared by the whole process, not kept per view.
 */
#include "Platform/UI/CardScannerView.hpp"

namespace platform {

void CardScannerView::setHideLogo(bool hide) { assign(hideLogo_, hide); }

bool CardScannerView::simulateScan(const CardScanResult& result) {
    if (!handler_) return false;
    // The view and a copy of the handler are held during the call, so the handler may release the
    // view or replace itself.
    auto keep = shared_from_this();
    auto handler = handler_;
    handler(result);
    return true;
}

namespace {
std::optional<CardScanResult>& scannerFixtureCard() {
    static std::optional<CardScanResult> card;
    return card;
}
} // namespace

bool CardScannerView::scan() {
    auto card = fixtureCard();
    if (!card) return false;
    return simulateScan(*card);
}

void CardScannerView::setFixtureCard(std::optional<CardScanResult> card) { scannerFixtureCard() = std::move(card); }

std::optional<CardScanResult> CardScannerView::fixtureCard() { return scannerFixtureCard(); }

namespace {
bool& scannerAvailable() {
    static bool available = true;
    return available;
}
} // namespace

bool CardScannerView::isAvailable() { return scannerAvailable(); }

void CardScannerView::setAvailable(bool available) { scannerAvailable() = available; }

} // namespace platform
