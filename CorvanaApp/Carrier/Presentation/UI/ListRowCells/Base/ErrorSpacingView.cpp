/*
 * Keeps the stored gap and the view's fixed height equal, at construction and at each later
 * change.
 */
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ErrorSpacingView.hpp"

namespace veltro {

ErrorSpacingView::ErrorSpacingView(double constant) : constant_(constant) { setFixedHeight(constant); }

void ErrorSpacingView::setConstant(double constant) {
    constant_ = constant;
    setFixedHeight(constant);
}

} // namespace veltro
