#pragma once

#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/CTAComponent.hpp"

#include <memory>
#include <optional>

namespace platform {
class StackView;
}
namespace rizirara {
class ActionListItem;
}
namespace veltroui {
class CardView;
class CTACell;
} // namespace veltroui

namespace veltro {

class DashboardPresenter;

// Lays the Dashboard page out from what its presenter loaded, into the
// screen's column, in a fixed order: the call-to-action card, the bill header
// and the bill card, the devices header, the line cards (the current line's
// with the load-more card, or every line's), and the add-a-family-line card.
// A builder lives for one call and keeps nothing; what outlives a build (the
// call-to-action stack, the load-more card) lives in the presenter. Taps go to
// the presenter, which the views hold weakly.
class DashboardViewBuilder {
public:
    explicit DashboardViewBuilder(std::shared_ptr<DashboardPresenter> presenter);
    virtual ~DashboardViewBuilder() = default;

    // Clears the column and lays out the whole page; nothing without a column.
    virtual void build();

    // --- The call-to-action card ---
    // A new stack for the card (5 points of space above it), placed by buildCTA().
    virtual void createCTA(const rizirara::ActionListItem& calltoAction, const std::optional<CTAComponent>& ctaComponent);
    // The first time for a presenter: the card goes into the new stack, which
    // is kept and revealed at the top. Later: the kept stack goes back to the
    // top at once (refilled when there is a component) unless it is there.
    virtual void buildCTA(const rizirara::ActionListItem& ctaItem, const std::shared_ptr<platform::StackView>& ctaStack,
                          const std::optional<CTAComponent>& ctaComponent);
    // Inserts the stack at the top, revealed over 0.35 seconds.
    virtual void insertCTAIntoMainStack(const std::shared_ptr<platform::StackView>& cta);
    // The tab landing's card for the item; none without a screen.
    virtual std::shared_ptr<veltroui::CardView> getRegularCTACard(const rizirara::ActionListItem& ctaItem);
    // Takes the kept stack out of the page; the presenter keeps it.
    virtual void removeCTA();

protected:
    // Each appends one part of the page. Protected: build() alone calls them,
    // in the page's fixed order, and one called from outside would append its
    // part below whatever the column holds.
    virtual void addBillingCardHeader();
    virtual void addBillingCard();
    virtual void addDevicesHeader();
    virtual void addSubscriberCard();
    virtual void addSubscriberCards();
    virtual void addFamilyLineItem();
    virtual void showLoadMoreCard();

private:
    enum class HeaderAction { viewBill, addDevice };
    void addHeader(const char* titleKey, const std::shared_ptr<rizirara::ActionListItem>& row, HeaderAction action);
    // The card styled by the component, reusing `carrierAlertView` when given.
    std::shared_ptr<veltroui::CardView> getTargettedCTACard(const std::shared_ptr<veltroui::CTACell>& carrierAlertView,
                                                            const rizirara::ActionListItem& ctaItem,
                                                            const CTAComponent& ctaComponent);
    void layoutScreen();

    std::shared_ptr<DashboardPresenter> presenter_;
    std::shared_ptr<platform::StackView> mainStack_;
};

} // namespace veltro
