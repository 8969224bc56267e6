#pragma once

#include "Platform/UI/StackView.hpp"

#include <memory>
#include <optional>

namespace platform {
class Label;
class SegmentedControl;
}

namespace veltro {

class CreditCardOwnershipView;

// Hears each answer the user gives to the card-ownership question.
class CreditCardOwnershipDelegate {
public:
    virtual ~CreditCardOwnershipDelegate() = default;
    virtual void optionSelected(CreditCardOwnershipView& view) = 0;
};

// Whether the card holder owns the account: the question, its legal text and
// a yes (segment 0) / no (segment 1) selector. The answer is none until the
// user picks, or until the embedding screen presets one. Made by make(), not
// read from an interface file: the layout is three stacked rows with nothing
// a file would add, and make() connects the selector's action as a file's
// connection would, so every embedding screen gets a view ready to preset.
class CreditCardOwnershipView : public platform::StackView {
public:
    CreditCardOwnershipView();
    static std::shared_ptr<CreditCardOwnershipView> make();

    std::shared_ptr<platform::Label> title() const { return title_; }
    std::shared_ptr<platform::Label> legalText() const { return legalText_; }
    // Readable, not private: the tests find the selector to tap it as a person
    // would (through the UI driver), which is how they reach
    // optionSelectorValueChanged(); only this view sets it.
    std::shared_ptr<platform::SegmentedControl> optionSelector() const { return optionSelector_; }

    std::optional<bool> initialSelectorState() const { return initialSelectorState_; }
    // Presets the answer (none clears the selection); the delegate is not told.
    void setInitialSelectorState(std::optional<bool> state);
    std::optional<bool> isAccountOwner() const { return isAccountOwner_; }

    std::shared_ptr<CreditCardOwnershipDelegate> delegate() const { return delegate_.lock(); }
    // Held weakly: the delegate is the embedding screen's presenter, which holds
    // this view through its screen, so a strong hold would keep both alive.
    void setDelegate(const std::shared_ptr<CreditCardOwnershipDelegate>& delegate) { delegate_ = delegate; }

    // The selector's action: records the picked answer, then tells the delegate.
    void optionSelectorValueChanged();

private:
    // Plain labels, not styled ones: each embedding screen gives both their
    // text already attributed in its own style (Body1, Legal) at the screen's
    // text size, and an attributed text draws in its own fonts, so a styled
    // label's style would never show.
    std::shared_ptr<platform::Label> title_;
    std::shared_ptr<platform::Label> legalText_;
    std::shared_ptr<platform::SegmentedControl> optionSelector_;
    std::optional<bool> initialSelectorState_;
    std::optional<bool> isAccountOwner_;
    std::weak_ptr<CreditCardOwnershipDelegate> delegate_;
};

} // namespace veltro
