#include "VeltroUICommon/Views/CarrierAlertView.hpp"

#include <algorithm>

namespace veltroui {

double CarrierAlertView::rowHeight(int lines) { return 32.0 + 20.0 * std::max(1, lines); }

} // namespace veltroui
