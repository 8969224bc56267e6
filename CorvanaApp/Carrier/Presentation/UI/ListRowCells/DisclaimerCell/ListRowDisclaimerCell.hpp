#pragma once

#include "Platform/UI/Font.hpp"
#include "Platform/UI/TextViewDelegate.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class TapGestureRecognizer;
class TextView;
}

namespace veltro {

// A paragraph of small print in which one stretch acts as a link that runs
// the owner's callback. Shown as a list row (configure with a disclaimer row)
// or set up directly by a screen (setup). Each call replaces the text and the
// callback; the text view never opens the link itself. The text view lies in
// the row's stack at the content view's margins (layout is code), with no
// outlet for its top spacing: a screen
// that wants other spacing above the text sets the content view's top margin.
class ListRowDisclaimerCell : public veltroui::ListRowTableViewCell, public platform::TextViewDelegate {
public:
    static constexpr const char* kNibName = "ListRowDisclaimerCell";

    ListRowDisclaimerCell();

    std::shared_ptr<platform::TextView> disclaimerTextView() const { return disclaimerTextView_; }
    const std::function<void()>& action() const { return action_; }
    void setAction(std::function<void()> action);
    // The text's distance from the row's top, as a top constraint's
    // constant: here the top of the row's margins, which a row set up
    // by configure takes again from its style.
    double textViewTopConstraint() const;
    void setTextViewTopConstraint(double constant);

    // Shows the text with its first occurrence of the clickable stretch in
    // blue; a tap anywhere on the text runs the callback once.
    void setup(const std::string& fullString, const std::string& clickableString, std::function<void()> clickAction);
    void setup(const std::string& fullString, const std::string& clickableString, const platform::Font& font,
               std::function<void()> clickAction);
    // Runs the callback.
    void clickActionExecute();
    // A tap on the link runs the callback; the link never opens by itself.
    bool textViewShouldInteractWithURL(platform::TextView& view, const std::string& link) override;

    // A disclaimer row: its text (styled, or plain in the 12-point system
    // font) with a link on its link stretch. Other rows change nothing.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void prepareForReuse() override;

private:
    // No tap on the text runs anything but the link (the configured form).
    void removeTapRecognizer();

    std::shared_ptr<platform::TextView> disclaimerTextView_;
    std::function<void()> action_ = [] {};
    std::shared_ptr<platform::TapGestureRecognizer> tapRecognizer_;
};

} // namespace veltro
