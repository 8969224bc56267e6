#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "Platform/UI/GestureRecognizerDelegate.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class GestureRecognizer;
class Label;
class ScrollView;
class StackView;
class View;
}
namespace rizirara {
class DynamicMessageText;
}

namespace veltro {

class BootomSheetDelegate;
class MultiSelectTableViewManager;
class SingleSelectLRTVM;

// The chat's bottom sheet (storyboard "BottomSheet"): a card over the current
// screen that holds one input panel for the form an agent pushed. The form
// (a dynamic message, else a static form id) is set before the sheet is
// presented; it chooses the title and the panel once, when the view loads.
// The panel hands its answer, or a cancel, to the delegate and closes the
// sheet; a tap on the transparent area around the card only closes it.
class BottomSheetViewController : public AppBaseViewController, public platform::GestureRecognizerDelegate {
public:
    // Where the card's top edge sits, as a share of the root view's height.
    enum class DisplayMode { Bottom, Top, Center };

    BottomSheetViewController();
    ~BottomSheetViewController() override;

    // --- The scene ---
    // The card that holds the title and the panel's rows.
    std::shared_ptr<platform::View> bottomSheetView() const { return bottomSheetView_.lock(); }
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_.lock(); }
    std::shared_ptr<platform::Label> titleLabel() const { return titleLabel_.lock(); }
    // The card's top edge, in points below the top of the root view, as the
    // display mode puts it. The window does not place the card by it: every
    // sheet over a screen is drawn as a panel that rises from the window's
    // foot and is as tall as what it holds, so the card ends under the
    // panel's last row, over the chat's lower part, rather than reaching up
    // to this edge; the chat above it stays in view.
    double bottomSheetViewTopConstraint() const { return bottomSheetViewTopConstraint_; }
    // The vertical stack the panel appends its rows to.
    std::shared_ptr<platform::StackView> stackView() const { return stackView_.lock(); }

    // --- The form and its answer ---
    std::shared_ptr<BootomSheetDelegate> delegate() const { return delegate_.lock(); }
    // Held weakly.
    void setDelegate(const std::shared_ptr<BootomSheetDelegate>& delegate) { delegate_ = delegate; }
    // The structured message of a dynamic form; when set it decides the title and the panel.
    std::shared_ptr<rizirara::DynamicMessageText> dynamicMessage() const { return dynamicMessage_; }
    void setDynamicMessage(std::shared_ptr<rizirara::DynamicMessageText> message) {
        dynamicMessage_ = std::move(message);
    }
    // The automaton id of a static form.
    std::optional<int> staticFormID() const { return staticFormID_; }
    void setStaticFormID(std::optional<int> formID) { staticFormID_ = formID; }
    DisplayMode defaultMode() const { return defaultMode_; }
    void setDefaultMode(DisplayMode mode) { defaultMode_ = mode; }
    // The single-choice table manager lent to the panels that show one.
    std::shared_ptr<SingleSelectLRTVM> singleSelectTableViewmanager() const { return singleSelectTableViewmanager_; }
    // The multiple-choice table manager lent to the selection panel.
    std::shared_ptr<MultiSelectTableViewManager> tableViewmanager() const { return tableViewmanager_; }
    // The panel's presenter, owned by the sheet; none before the view loaded or for a form without a panel.
    // A getter alone: the panel is chosen once from the form when the view
    // loads, and its rows are already in the card, so a presenter set
    // afterwards would answer for rows it never built.
    std::shared_ptr<AppBasePresenter> presenter() const;

    // The panel's title: the dynamic message's title, else the static form's, else "".
    virtual std::string title();
    // The panel for the form, or none.
    virtual std::shared_ptr<AppBasePresenter> getPresenter();
    // Moves the card's top edge to `mode`. At once, not over an eased 0.3 s:
    // the window draws the card at its own place (above), so a glide of the
    // edge would move nothing a person sees; nothing here calls it either.
    virtual void setDisplayMode(DisplayMode mode);
    // Closes the sheet; the delegate is not told.
    virtual void handleTapGesture(platform::GestureRecognizer& recognizer);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Only a tap outside the card closes the sheet.
    bool gestureRecognizerShouldReceive(platform::GestureRecognizer& recognizer,
                                        const platform::View* touched) override;

protected:
    void loadView() override;

private:
    void setDefaultMode();
    void setupUI();
    void addGestures();
    void addTapGesture();
    bool isBottomsheetSubview(const platform::View& view) const;
    double topFor(double fraction);

    std::weak_ptr<platform::View> bottomSheetView_;
    std::weak_ptr<platform::ScrollView> scrollView_;
    std::weak_ptr<platform::Label> titleLabel_;
    double bottomSheetViewTopConstraint_ = 0.0;
    std::weak_ptr<platform::StackView> stackView_;
    std::weak_ptr<BootomSheetDelegate> delegate_;
    std::shared_ptr<rizirara::DynamicMessageText> dynamicMessage_;
    std::optional<int> staticFormID_;
    DisplayMode defaultMode_ = DisplayMode::Top;
    std::shared_ptr<SingleSelectLRTVM> singleSelectTableViewmanager_;
    std::shared_ptr<MultiSelectTableViewManager> tableViewmanager_;
};

} // namespace veltro
