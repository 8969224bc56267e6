#pragma once

#include "Platform/UI/View.hpp"

#include <functional>
#include <optional>
#include <string>

namespace platform {

// What a card scan read: the number and the expiry as the scanner writes it
// (month and four-digit year, "3/2026"), each absent when not read. A
// scanning package gives the expiry as two numbers (a year of 0 when none
// was read), which each caller would join as month "/" year without leading
// zeros; this stand-in hands over that joined text, absent where the year
// would be 0, so every reader takes one form.
struct CardScanResult {
    std::string cardNumber;
    std::optional<std::string> expiry;
};

// The camera view of the card-scanning package. The desktop has no camera:
// a scan is simulated (a test or the window's simulate-scan panel hands a
// result over) and goes to the scan handler.
class CardScannerView : public View {
public:
    using ScanHandler = std::function<void(const CardScanResult&)>;

    explicit CardScannerView(Rect frame = {}) : View(frame) {}

    bool hidesLogo() const { return hideLogo_; }
    void setHideLogo(bool hide);
    void setScanHandler(ScanHandler handler) { handler_ = std::move(handler); }
    // Hands a scan to the handler, as the camera would; false without one.
    bool simulateScan(const CardScanResult& result);
    // The scan button of the panel: hands the fixture card (a platform
    // setting) to the handler; false without a handler or a fixture card.
    bool scan();

    // The card every scanner panel reads on "scan"; none by default.
    static void setFixtureCard(std::optional<CardScanResult> card);
    static std::optional<CardScanResult> fixtureCard();

    // Whether the platform has a scanner to show: the simulated one here does
    // (scans are handed to it); a window, with no camera and no camera view to
    // draw, has none, and the forms then offer no scan at all.
    static bool isAvailable();
    static void setAvailable(bool available);

private:
    bool hideLogo_ = false;
    ScanHandler handler_;
};

} // namespace platform
