#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/DisclaimerCell/ListRowDisclaimerCell.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowDisclaimerItem.hpp"
#include "Ornamentable/FontStyle.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

namespace {

// Runs a set-up text's callback for a tap on its link. Held by the text's tap
// recogniser, so the text answers as long as it is shown, the cell gone or not.
class LinkAnswer final : public platform::TextViewDelegate {
public:
    explicit LinkAnswer(std::function<void()> run) : run_(std::move(run)) {}
    void run() const {
        if (run_) run_();
    }
    bool textViewShouldInteractWithURL(platform::TextView&, const std::string&) override {
        run();
        return false;
    }

private:
    std::function<void()> run_;
};

} // namespace

ListRowDisclaimerCell::ListRowDisclaimerCell() : disclaimerTextView_(std::make_shared<platform::TextView>()) {
    disclaimerTextView_->setEditable(false);
    disclaimerTextView_->setScrollEnabled(false);
    // Small print on the ground of what holds it: a white text box showed as
    // a strip after its last words where the row lies on the page's ground.
    disclaimerTextView_->setBackgroundColor(platform::Color::clear());
    // The row's stack places the text view: there is no top-constraint
    // outlet, which nothing would read or change (layout is code).
    stack_->addArrangedSubview(disclaimerTextView_);
}

void ListRowDisclaimerCell::setAction(std::function<void()> action) {
    action_ = action ? std::move(action) : std::function<void()>([] {});
}

double ListRowDisclaimerCell::textViewTopConstraint() const { return stack_->layoutHints().margins.top; }

void ListRowDisclaimerCell::setTextViewTopConstraint(double constant) {
    auto margins = stack_->layoutHints().margins;
    margins.top = constant;
    stack_->setLayoutMargins(margins);
}

void ListRowDisclaimerCell::setup(const std::string& fullString, const std::string& clickableString,
                                  std::function<void()> clickAction) {
    setup(fullString, clickableString, veltroui::FontStyles::GetFont(ornamentable::FontStyle::Legal),
          std::move(clickAction));
}

void ListRowDisclaimerCell::setup(const std::string& fullString, const std::string& clickableString,
                                  const platform::Font& font, std::function<void()> clickAction) {
    platform::AttributedString text(fullString);
    // The stretch is the text's link too, unlike the phone's plain blue
    // stretch, and so also underlined: the keyboard reaches it as a stop of
    // its own and opens it with Return, and a screen reader names it a link,
    // where without it the keyboard could only reach the paragraph as a whole.
    if (auto stretch = text.find(clickableString); stretch && !clickableString.empty()) {
        text.addAttributes(*stretch, {.foregroundColor = veltroui::Colors::appBlueColor(), .link = std::string()});
    }
    text.addAttributes({0, fullString.size()}, {.font = font});
    setAction(std::move(clickAction));
    disclaimerTextView_->setAttributedText(text);
    // The whole text answers a tap: a screen reader says it and calls it a link.
    disclaimerTextView_->setAccessibilityLabel(fullString);
    disclaimerTextView_->setAccessibilityTraits(platform::AccessibilityTraits::link);
    // One recogniser however often the cell is set up, so a tap runs the callback once;
    // the link and the tap run the callback of this set-up.
    auto answer = std::make_shared<LinkAnswer>(action_);
    disclaimerTextView_->setDelegate(answer);
    removeTapRecognizer();
    tapRecognizer_ = std::make_shared<platform::TapGestureRecognizer>(
        [answer](platform::GestureRecognizer&) { answer->run(); });
    disclaimerTextView_->addGestureRecognizer(tapRecognizer_);
    disclaimerTextView_->setUserInteractionEnabled(true);
}

void ListRowDisclaimerCell::clickActionExecute() {
    auto run = action_;
    run();
}

bool ListRowDisclaimerCell::textViewShouldInteractWithURL(platform::TextView&, const std::string&) {
    clickActionExecute();
    return false;
}

void ListRowDisclaimerCell::removeTapRecognizer() {
    if (!tapRecognizer_) return;
    disclaimerTextView_->removeGestureRecognizer(tapRecognizer_);
    tapRecognizer_.reset();
}

void ListRowDisclaimerCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    auto row = std::dynamic_pointer_cast<ListRowDisclaimerItem>(item);
    if (!row) return;
    removeTapRecognizer();
    // No inset of -5 on the left: it took back the padding a phone's text
    // view puts before its text, and this text view draws its text from its
    // edge, so the row's small print already lines up with the rows above.
    disclaimerTextView_->setDelegate(std::static_pointer_cast<ListRowDisclaimerCell>(shared_from_this()));
    platform::AttributedString text = row->attributedTitle
                                          ? *row->attributedTitle
                                          : platform::AttributedString(row->fullDisclaimerText,
                                                                       {.font = platform::Font::systemFont(12)});
    if (auto stretch = text.find(row->textInLinkForm); stretch && !row->textInLinkForm.empty()) {
        text.addAttributes(*stretch, {.link = std::string()});
    }
    disclaimerTextView_->setAttributedText(std::nullopt);
    disclaimerTextView_->setAttributedText(text);
    setAction(row->actionOnLinkClick);
    veltroui::ListRowTableViewCell::configure(item);
    setUserInteractionEnabled(true);
}

void ListRowDisclaimerCell::prepareForReuse() {
    veltroui::ListRowTableViewCell::prepareForReuse();
    removeTapRecognizer();
    disclaimerTextView_->setAttributedText(std::nullopt);
    disclaimerTextView_->setText("");
    setAction(nullptr);
}

} // namespace veltro
