#pragma once

#include "Platform/UI/ViewController.hpp"

#include <memory>

namespace platform {

class SearchBar;
class SearchController;
class View;

// Told each time the text of a search controller's bar changes.
class SearchResultsUpdating {
public:
    virtual ~SearchResultsUpdating() = default;
    virtual void updateSearchResults(SearchController& searchController) = 0;
};

// A search bar with a results screen. The bar lives wherever its owner puts
// it; when a person starts editing it, the controller becomes active: it is
// presented over the context screen (over its content, which stays shown
// beneath), takes the bar to its own top and shows the results screen below
// it. Each change of the text is told to the results updater. Dismissing the
// controller (or the results screen, its child) ends the search and puts the
// bar back where it was.
class SearchController : public ViewController {
public:
    explicit SearchController(std::shared_ptr<ViewController> searchResultsController = nullptr);
    ~SearchController() override;

    // Its first use starts watching the bar's editing.
    std::shared_ptr<SearchBar> searchBar();
    std::shared_ptr<ViewController> searchResultsController() const { return results_; }
    // Held weakly.
    std::shared_ptr<SearchResultsUpdating> searchResultsUpdater() const { return updater_.lock(); }
    void setSearchResultsUpdater(const std::shared_ptr<SearchResultsUpdating>& updater) { updater_ = updater; }
    // The screen the results are presented over; held weakly.
    std::shared_ptr<ViewController> contextScreen() const { return context_.lock(); }
    void setContextScreen(const std::shared_ptr<ViewController>& screen) { context_ = screen; }

    bool hidesNavigationBarDuringPresentation = true;
    bool dimsBackgroundDuringPresentation = true;

    bool isActive() const { return presentingViewController() != nullptr; }
    // Presents the controller over the context screen, or dismisses it.
    void setActive(bool active);

    void viewDidDisappear(bool animated) override;

protected:
    void loadView() override;

private:
    void watchBar();
    void putBarBack();

    std::shared_ptr<SearchBar> searchBar_;
    std::shared_ptr<ViewController> results_;
    std::weak_ptr<SearchResultsUpdating> updater_;
    std::weak_ptr<ViewController> context_;
    std::weak_ptr<View> barHome_;
    bool watching_ = false;
};

} // namespace platform
