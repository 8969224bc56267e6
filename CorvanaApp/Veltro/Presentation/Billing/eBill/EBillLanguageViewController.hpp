#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"
#include "Rizirara/Domain/Ebill/EBillEntity.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class EBillLanguagePresenter;
class LanguageDelegate;
class SpanishInvoiceDelegate;

// The paperless bill's language (storyboard "EBillLanguage"): English answers
// at once and closes; Spanish hands over to the Spanish-invoice consent,
// which takes this screen's place and answers itself.
class EBillLanguageViewController : public ListRowViewController {
public:
    static constexpr const char* kStoryboard = "EBillLanguage";

    // The storyboard's scene: the screen, its presenter and its table manager.
    static std::shared_ptr<EBillLanguageViewController> makeScene();

    std::shared_ptr<EBillLanguagePresenter> presenter() const;
    // Held weakly.
    std::shared_ptr<LanguageDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<LanguageDelegate>& delegate) { delegate_ = delegate; }
    // Only handed on to the consent screen; held weakly.
    std::shared_ptr<SpanishInvoiceDelegate> spanishInvoiceDelegate() const { return spanishInvoiceDelegate_.lock(); }
    void setSpanishInvoiceDelegate(const std::shared_ptr<SpanishInvoiceDelegate>& delegate) {
        spanishInvoiceDelegate_ = delegate;
    }
    // Set by the opener only for English: nothing stands for Spanish or no choice.
    std::optional<rizirara::EBillEntity::Language> currentLanguage() const { return currentLanguage_; }
    void setCurrentLanguage(std::optional<rizirara::EBillEntity::Language> language) { currentLanguage_ = language; }

    void viewDidLoad() override;
    // Loads again at every appearance.
    void viewWillAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;

private:
    std::weak_ptr<LanguageDelegate> delegate_;
    std::weak_ptr<SpanishInvoiceDelegate> spanishInvoiceDelegate_;
    std::optional<rizirara::EBillEntity::Language> currentLanguage_;
};

} // namespace veltro
