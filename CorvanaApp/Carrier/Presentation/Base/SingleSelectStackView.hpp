#pragma once

#include "Platform/UI/StackView.hpp"

#include <memory>

namespace platform {
class GestureRecognizer;
}

namespace veltro {

class SingleSelectStackDelegate {
public:
    virtual ~SingleSelectStackDelegate() = default;
    // The option view the user tapped; its bindingData carries the option's identifier.
    virtual void selected(const std::shared_ptr<platform::View>& view) = 0;
};

// A column of option views (cards) of which exactly the last tapped one shows
// as selected. Only views added with addArrangedSubview can be chosen by a tap;
// each is a choice to a screen reader, said picked or not.
class SingleSelectStackView : public platform::StackView {
public:
    static constexpr double kSelectionAnimationDuration = 0.2;

    // Made in code only. Screens here are not read from interface files, so
    // there is no second constructor to refuse such a making.
    explicit SingleSelectStackView(platform::Rect frame = {});

    // Held weakly: the delegate (a presenter) owns the page that holds the stack.
    std::shared_ptr<SingleSelectStackDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<SingleSelectStackDelegate>& delegate) { delegate_ = delegate; }

    // Adds the view and makes it choosable by a tap (and a choice to a screen reader).
    void addArrangedSubview(const std::shared_ptr<platform::View>& view) override;
    // The tap on an option: it alone becomes selected, then the delegate is told.
    virtual void selectedView(platform::GestureRecognizer& sender);

private:
    std::weak_ptr<SingleSelectStackDelegate> delegate_;
};

} // namespace veltro
