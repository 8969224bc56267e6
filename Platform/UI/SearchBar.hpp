#pragma once

#include "Platform/UI/Image.hpp"
#include "Platform/UI/SearchBarDelegate.hpp"
#include "Platform/UI/View.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class Button;
class TextField;

// A search field with an optional cancel button. Its text field
// (`searchField()`, a subview) takes the typing, so drivers and the window
// type into it as into any field; the bar tells its delegate when editing
// begins and ends, of each change of text, of the search key and of the
// cancel button.
class SearchBar : public View {
public:
    enum class Style { prominent, minimal };

    explicit SearchBar(Rect frame = {});
    ~SearchBar() override;

    std::string text() const;
    // Sets the text as code does: the delegate is not told.
    void setText(std::string text);
    std::string placeholder() const;
    void setPlaceholder(std::string placeholder);

    std::shared_ptr<SearchBarDelegate> delegate() const { return delegate_.lock(); }
    // Held weakly.
    void setDelegate(const std::shared_ptr<SearchBarDelegate>& delegate) { delegate_ = delegate; }

    // The field inside the bar; its left view is the magnifier (an image view).
    std::shared_ptr<TextField> searchField() const { return field_; }
    std::shared_ptr<Button> cancelButton() const { return cancel_; }

    bool showsCancelButton() const { return showsCancel_; }
    void setShowsCancelButton(bool shows);
    Style searchBarStyle() const { return style_; }
    void setSearchBarStyle(Style style);
    // The bar's background picture; an empty image draws no bar background.
    std::optional<Image> backgroundImage() const { return backgroundImage_; }
    void setBackgroundImage(std::optional<Image> image);
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent);

    bool isEditing() const;
    // Takes the keyboard focus (the field begins editing); false when refused.
    bool becomeFirstResponder();
    bool resignFirstResponder() override;

    // The search key and the cancel button as a person presses them: the
    // delegate is told; false when the bar cannot take them (the cancel
    // button not shown).
    bool userPressSearch();
    bool userPressCancel();

    std::string spokenText() const override;

protected:
    double contentHeight(double width) const override { return 56.0; }
    void layoutSubviews() override;

private:
    class FieldForwarder;
    friend class FieldForwarder;

    std::shared_ptr<TextField> field_;
    std::shared_ptr<Button> cancel_;
    std::shared_ptr<FieldForwarder> forwarder_;
    std::weak_ptr<SearchBarDelegate> delegate_;
    bool showsCancel_ = false;
    Style style_ = Style::prominent;
    std::optional<Image> backgroundImage_;
    bool translucent_ = true;
};

} // namespace platform
