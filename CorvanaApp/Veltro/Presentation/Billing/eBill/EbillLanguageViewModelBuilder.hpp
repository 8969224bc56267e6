#pragma once

#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <vector>

namespace veltroui {
class ListRowDividerItem;
}

namespace veltro {

class EBillLanguagePresenter;

// The two languages under the "EBill.Language" heading. The current one has
// the chosen look (style 4); English is current only when the screen says so.
// Spanish, when not current, leads on to the consent (style 3, NAV).
class EbillLanguageViewModelBuilder {
public:
    static constexpr const char* kEnglishRow = "ENGLISH";
    // The action of the Spanish row: the consent's storyboard.
    static constexpr const char* kSpanishInvoice = "SpanishInvoice";

    EbillLanguageViewModelBuilder();
    std::vector<veltroui::ListRowSection> build(const std::shared_ptr<EBillLanguagePresenter>& presenter);

private:
    // No spacer item is kept: the list places none.
    std::shared_ptr<veltroui::ListRowDividerItem> dividerItem_;
};

} // namespace veltro
