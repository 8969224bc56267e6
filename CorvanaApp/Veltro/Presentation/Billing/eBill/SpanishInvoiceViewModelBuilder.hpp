#pragma once

#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <vector>

namespace veltroui {
class ListRowDividerItem;
}

namespace veltro {

class SpanishInvoicePresenter;

// The consent page: the disclaimer and the Cancel / Agree buttons. Agree
// tells the screen's delegate; both take the screen off the stack. The
// buttons' blocks hold this builder, and through it the presenter, while the
// rows are shown.
class SpanishInvoiceViewModelBuilder {
public:
    explicit SpanishInvoiceViewModelBuilder(std::shared_ptr<SpanishInvoicePresenter> presenter);

    std::vector<veltroui::ListRowSection> build();
    // Takes the screen off its stack without animation; nothing without it.
    void reloadViewController();

private:
    // Only what the page shows is kept: no spacer (the page places none) and
    // no chosen-language text (always empty; nothing reads it).
    std::shared_ptr<SpanishInvoicePresenter> presenter_;
    std::shared_ptr<veltroui::ListRowDividerItem> dividerItem_;
};

} // namespace veltro
