#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class SpanishInvoicePresenter;
class SpanishInvoiceDelegate;

// The Spanish-invoice consent (storyboard "SpanishInvoice"): a disclaimer
// with Cancel and Agree. It takes the bill language screen's place; either
// button takes it off the stack, back to the paperless-billing screen.
class SpanishInvoiceViewController : public ListRowViewController {
public:
    static constexpr const char* kStoryboard = "SpanishInvoice";

    // The storyboard's scene: the screen, its presenter and its table manager.
    static std::shared_ptr<SpanishInvoiceViewController> makeScene();

    std::shared_ptr<SpanishInvoicePresenter> presenter() const;
    // Held weakly.
    std::shared_ptr<SpanishInvoiceDelegate> invoiceDelegate() const { return invoiceDelegate_.lock(); }
    void setInvoiceDelegate(const std::shared_ptr<SpanishInvoiceDelegate>& delegate) { invoiceDelegate_ = delegate; }

    void viewDidLoad() override;
    // Loads again at every appearance.
    void viewWillAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;

private:
    std::weak_ptr<SpanishInvoiceDelegate> invoiceDelegate_;
};

} // namespace veltro
