/*
 * Joins a text field and a cancel button into one bar, with the text and the editing state living
 * in the field alone. Edits travel from the field through the forwarder to the bar's delegate,
 * which is looked up anew for each event and may be absent. The search key and the cancel button
 * end in userPressSearch() and userPressCancel(), which code can also call directly.
 */
#include "Platform/UI/SearchBar.hpp"

#include "Platform/Text/StringTable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/TextField.hpp"

namespace platform {

// Hands the field's editing to the bar's delegate. Owned by the bar alone
// (the field holds it weakly), so it never outlives the bar it points to.
class SearchBar::FieldForwarder final : public TextFieldDelegate {
public:
    explicit FieldForwarder(SearchBar& bar) : bar_(bar) {}

    bool textFieldShouldBeginEditing(TextField&) override {
        auto delegate = bar_.delegate();
        // Without a delegate editing is allowed; a delegate can refuse it.
        return !delegate || delegate->searchBarShouldBeginEditing(bar_);
    }
    void textFieldDidBeginEditing(TextField&) override {
        if (auto delegate = bar_.delegate()) delegate->searchBarTextDidBeginEditing(bar_);
    }
    void textFieldDidEndEditing(TextField&) override {
        if (auto delegate = bar_.delegate()) delegate->searchBarTextDidEndEditing(bar_);
    }
    void textFieldDidChange(TextField& field) override {
        if (auto delegate = bar_.delegate()) delegate->searchBarTextDidChange(bar_, field.text());
    }
    // The return key is the bar's search key; the bar's delegate decides
    // whether the keyboard goes.
    bool textFieldShouldReturn(TextField&) override { return bar_.userPressSearch(); }

private:
    SearchBar& bar_;
};

// The forwarder takes a reference to the bar while the bar is still being built, which is fine
// because it only stores it. The bar must keep its own pointer to the forwarder, or the field's
// weak one would expire at once.
SearchBar::SearchBar(Rect frame)
    : View(frame),
      field_(std::make_shared<TextField>()),
      cancel_(std::make_shared<Button>()),
      forwarder_(std::make_shared<FieldForwarder>(*this)) {
    auto magnifier = std::make_shared<ImageView>(Rect{0, 0, 20, 20});
    magnifier->setImage(Image::named("ic_search_magnifier"));
    field_->setLeftView(magnifier);
    field_->setReturnKeyType(ReturnKeyType::search);
    field_->setClearButtonMode(TextFieldViewMode::whileEditing);
    field_->setDelegate(forwarder_);
    field_->setAccessibilityIdentifier("searchField");
    cancel_->setTitle(StringTable::text("Cancel"));
    cancel_->setHidden(true);
    // The action lives in the button: it reaches the bar through the tree.
    cancel_->addAction(ControlEvent::touchUpInside, [button = cancel_.get()] {
        if (auto bar = std::dynamic_pointer_cast<SearchBar>(button->superview())) bar->userPressCancel();
    });
    addSubview(field_);
    addSubview(cancel_);
}

SearchBar::~SearchBar() = default;

std::string SearchBar::text() const { return field_->text(); }

void SearchBar::setText(std::string text) { field_->setText(std::move(text)); }

std::string SearchBar::placeholder() const { return field_->placeholder(); }

void SearchBar::setPlaceholder(std::string placeholder) { field_->setPlaceholder(std::move(placeholder)); }

void SearchBar::setShowsCancelButton(bool shows) {
    if (showsCancel_ == shows) return;
    showsCancel_ = shows;
    cancel_->setHidden(!shows);
    setNeedsLayout();
    setNeedsDisplay();
}

void SearchBar::setSearchBarStyle(Style style) { assign(style_, style); }

void SearchBar::setBackgroundImage(std::optional<Image> image) { assign(backgroundImage_, std::move(image)); }

void SearchBar::setTranslucent(bool translucent) { assign(translucent_, translucent); }

bool SearchBar::isEditing() const { return field_->isEditing(); }

bool SearchBar::becomeFirstResponder() { return field_->becomeFirstResponder(); }

bool SearchBar::resignFirstResponder() { return field_->resignFirstResponder(); }

bool SearchBar::userPressSearch() {
    // Holds the bar until the call returns, since the delegate may drop the last other reference
    // to it. shared_from_this() throws unless a shared_ptr owns the bar.
    auto keep = shared_from_this();
    if (auto delegate = this->delegate()) delegate->searchBarSearchButtonClicked(*this);
    return true;
}

bool SearchBar::userPressCancel() {
    // A hidden cancel button cannot be pressed, even from code, and the delegate hears nothing.
    if (!showsCancel_) return false;
    auto keep = shared_from_this();
    if (auto delegate = this->delegate()) delegate->searchBarCancelButtonClicked(*this);
    return true;
}

// An empty field is spoken as its placeholder.
std::string SearchBar::spokenText() const { return field_->text().empty() ? field_->placeholder() : field_->text(); }

void SearchBar::layoutSubviews() {
    const Rect bounds = frame();
    // Room for the cancel button is taken from the field. At 375 x 56 with the button shown, the
    // field is 375 - 16 - 72 = 287 wide and 40 high, ending at 295, and the button runs from 303
    // to 375. Without it the field is 359 wide. The clamps keep a bar smaller than its margins
    // from giving negative sizes.
    const double cancelWidth = showsCancel_ ? 72.0 : 0.0;
    field_->setFrame({8.0, 8.0, std::max(0.0, bounds.width - 16.0 - cancelWidth), std::max(0.0, bounds.height - 16.0)});
    cancel_->setFrame({bounds.width - cancelWidth, 8.0, cancelWidth, std::max(0.0, bounds.height - 16.0)});
}

} // namespace platform
