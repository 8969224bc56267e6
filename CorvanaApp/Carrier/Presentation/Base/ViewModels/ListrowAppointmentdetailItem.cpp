/*
 * Moves the choices and the preselected text into a row item.
 */
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListrowAppointmentdetailItem.hpp"

namespace veltro {

ListrowAppointmentdetailItem::ListrowAppointmentdetailItem(Params params)
    : ListRowItem({.id = std::move(params.id), .title = std::move(params.title), .action = params.action}),
      datesArray(std::move(params.datesArray)),
      defaultSelectedDate(std::move(params.defaultSelectedDate)) {
    // These two are assigned once the base exists; an explicitly empty style replaces the style1
    // default.
    template_ = std::move(params.template_);
    style = params.style;
}

} // namespace veltro
