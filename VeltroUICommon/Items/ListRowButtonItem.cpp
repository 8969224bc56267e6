/*
 * Builds a row that is a single button by passing the common fields to ListRowItem and keeping the
 * button's title and tap block itself.
 */
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"

#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

namespace veltroui {

// An absent template falls back to the button cell, while one that is present is taken as it
// stands, even if empty. The base is built first and moves its fields out of `p`; the two members
// then take fields the base did not touch. Base fields not named here, such as `type`, keep their
// defaults.
ListRowButtonItem::ListRowButtonItem(ButtonParams p)
    : ListRowItem(Params{.id = std::move(p.id),
                         .title = std::move(p.title),
                         .subTitle = std::move(p.subTitle),
                         .imageName = std::move(p.imageName),
                         .action = p.action,
                         .actionURI = std::move(p.actionURI),
                         .template_ = p.template_ ? std::move(*p.template_)
                                                  : ListRowCellIdentifier::LIST_ROW_CELL_BUTTON.identifier,
                         .style = p.style,
                         .extra = std::move(p.extra),
                         .actionControllerItem = std::move(p.actionControllerItem),
                         .analyticsId = std::move(p.analyticsId),
                         .buttonStyle = p.buttonStyle}),
      buttonTitle(std::move(p.buttonTitle)),
      buttonTapEventBlock(std::move(p.buttonTapEventBlock)) {}

// The test is for presence, not for text: a button title set to "" gives an empty caption and does
// not fall back to the row's title.
std::string ListRowButtonItem::caption() const { return buttonTitle ? *buttonTitle : displayTitle(); }

} // namespace veltroui
