#pragma once

#include <string>

namespace platform {

class SearchBar;

// Told of a search bar's editing, typing and buttons.
class SearchBarDelegate {
public:
    virtual ~SearchBarDelegate() = default;
    virtual bool searchBarShouldBeginEditing(SearchBar&) { return true; }
    virtual void searchBarTextDidBeginEditing(SearchBar&) {}
    virtual void searchBarTextDidEndEditing(SearchBar&) {}
    // After each edit a person made (typing, deleting, a paste, the clear button).
    virtual void searchBarTextDidChange(SearchBar&, const std::string& text) {}
    // The keyboard's search key.
    virtual void searchBarSearchButtonClicked(SearchBar&) {}
    virtual void searchBarCancelButtonClicked(SearchBar&) {}
};

} // namespace platform
