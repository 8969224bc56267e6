/*
 * Builds an alert row that is marked as a card whatever the caller passes, and reports the row
 * height by asking the alert view for it.
 */
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowAlertViewItem.hpp"

#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Views/CarrierAlertView.hpp"

namespace veltro {

// The alert template is used only when none is given; an empty text counts as given and is kept.
// Icon and colour stay in this class, as the base is not passed them.
ListRowAlertViewItem::ListRowAlertViewItem(AlertParams params)
    : ListRowItem({.id = std::move(params.id),
                   .title = std::move(params.title),
                   .subTitle = std::move(params.subTitle),
                   .action = params.action,
                   .actionURI = std::move(params.actionURI),
                   .template_ = std::move(params.template_)
                                    .value_or(veltroui::ListRowCellIdentifier::LIST_ROW_ALERT_VIEW.identifier),
                   .extra = std::move(params.extra),
                   .type = params.type,
                   .rolesAllowed = std::move(params.rolesAllowed),
                   .analyticsId = std::move(params.analyticsId),
                   .attributedTitle = std::move(params.attributedTitle),
                   .attributedSubTitle = std::move(params.attributedSubTitle),
                   .minAppVersion = std::move(params.minAppVersion),
                   .isCardView = true}),
      icon(std::move(params.icon)),
      color(std::move(params.color)) {}

// The height comes from the view class, not from this item, so longer texts do not change it.
double ListRowAlertViewItem::cellHt() { return veltroui::CarrierAlertView::viewHt(); }

} // namespace veltro
