#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class StackView;
class TextField;
}

namespace veltro {

// The device search of the desktop, inside the application: the entries of
// the search index that match the typed text (all of them at first), each
// with its title and description; choosing one opens its page as a chosen
// search result does. Scene "AppSearch" of the storyboard "AppSearch".
class AppSearchViewController : public AppBaseViewController {
public:
    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;

    // Shows the entries that match the text.
    void search(const std::string& text);
    // Opens the page of an entry id; false for an id without a page.
    bool open(const std::string& identifier);

    std::shared_ptr<platform::TextField> searchField() const { return searchField_; }
    // The shown entries' buttons, in order.
    const std::vector<std::shared_ptr<platform::Button>>& entryButtons() const { return entryButtons_; }

private:
    std::shared_ptr<platform::TextField> searchField_;
    std::shared_ptr<platform::StackView> list_;
    std::vector<std::shared_ptr<platform::Button>> entryButtons_;
};

} // namespace veltro
