#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/LanguageDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/SpanishInvoiceDelegate.hpp"
#include "Rizirara/Domain/Ebill/EBillEntity.hpp"

#include <memory>
#include <optional>

namespace veltro {

// The choice of the bill language (storyboard "EBillLanguage"); both listeners are held weakly.
class EBillLanguageViewController : public ListRowViewController {
public:
    std::optional<rizirara::EBillEntity::Language> currentLanguage() const { return currentLanguage_; }
    void setCurrentLanguage(std::optional<rizirara::EBillEntity::Language> language) { currentLanguage_ = language; }
    std::shared_ptr<LanguageDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<LanguageDelegate>& delegate) { delegate_ = delegate; }
    std::shared_ptr<SpanishInvoiceDelegate> spanishInvoiceDelegate() const { return spanishInvoiceDelegate_.lock(); }
    void setSpanishInvoiceDelegate(const std::shared_ptr<SpanishInvoiceDelegate>& delegate) {
        spanishInvoiceDelegate_ = delegate;
    }

private:
    std::optional<rizirara::EBillEntity::Language> currentLanguage_;
    std::weak_ptr<LanguageDelegate> delegate_;
    std::weak_ptr<SpanishInvoiceDelegate> spanishInvoiceDelegate_;
};

} // namespace veltro
