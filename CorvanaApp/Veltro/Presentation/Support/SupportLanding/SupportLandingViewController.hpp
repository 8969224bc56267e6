#pragma once

#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/CollectionViewManagerDelegate.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/TextFieldDelegate.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
class StackView;
class TextField;
class View;
} // namespace platform

namespace veltro {

class CollectionViewManager;
class CustomSectionHeightLRTVM;
class ExpandedCollectionView;
class ExpandedTableView;
class ListRowTableViewManager;
class SupportLandingPresenter;

// The first screen of the Support tab, one scrolling page: the support
// site's search field, the line selector (and the business-chat offer), the
// card of four topic tiles, and the support rows. The presenter fills the
// three lists at each appearance; a search opens the site's result page in
// the in-app web page, a tile its topic page.
class SupportLandingViewController : public TabLandingViewController,
                                     public platform::TextFieldDelegate,
                                     public CollectionViewManagerDelegate,
                                     public platform::ScrollViewDelegate {
public:
    static constexpr const char* kStoryboard = "SupportLanding";

    // The storyboard's scene: the page with its presenter and its three
    // managers. The Support tab's root is made here, not by the tab list with
    // the plain initialiser and its nib (TabViewController::createTab says why).
    static std::shared_ptr<SupportLandingViewController> makeScene();

    // The outlets are read-only: viewDidLoad makes and places them as the nib
    // would, and a view set later would not be on the page. The page has one
    // search field: no second one (with the same placeholder, read by no
    // search) is built, since a second box would offer a person a search that
    // searches nothing; the one field takes its black text
    // (SupportLandingPresenter::setLabels).
    std::shared_ptr<platform::TextField> searchTextField() const { return searchTextField_; }
    std::shared_ptr<platform::Button> searchButton() const { return searchButton_; }
    std::shared_ptr<platform::View> searchView() const { return searchView_; }
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }
    std::shared_ptr<platform::View> collectionContentView() const { return collectionContentView_; }
    std::shared_ptr<ListRowTableViewManager> topListTableViewManager() const { return topListTableViewManager_; }
    // The main list's and the tiles' managers, narrowed from the base's
    // objects. Public for the screen's tests, which read the rows and tiles
    // the page shows through them. Nothing else in the program calls them:
    // the presenter reaches the lists through the display operations below.
    std::shared_ptr<CustomSectionHeightLRTVM> tableViewManager() const;
    std::shared_ptr<CollectionViewManager> collectionViewManager() const;
    std::shared_ptr<SupportLandingPresenter> presenter() const;

    virtual void displayTopListItems(const std::vector<veltroui::ListRowSection>& listRowItems);
    virtual void displayListItems(const std::vector<veltroui::ListRowSection>& listRowItems);
    // Shows the tile card (from then on) and its tiles.
    virtual void displayCollectionItems(const std::vector<veltroui::ListRowSection>& sections);
    // Opens the site's search page for the field's text, then empties the
    // field; an empty field opens nothing (its Search button is off until
    // the field holds text). The text is not trimmed.
    virtual void searchText();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;
    void reportAnalytics() override;
    // Every selection of the tab brings the page back to its top.
    void tabSelected() override;
    // While the keyboard is up the search area sits at the top of the page.
    void keyBoardWillShow(const platform::Notification& notification) override;
    void keyBoardWillHide(const platform::Notification& notification) override;
    bool textFieldShouldReturn(platform::TextField& textField) override;
    void selectedCollectionItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // The room the window gives the tiles: they are laid out two to a row across it.
    void scrollViewDidChangeVisibleSize(platform::ScrollView& scrollView) override;

private:
    bool holdsSearchText() const;
    void enableSearch();
    // Two tiles to a row across `width`.
    void fitTiles(double width);

    std::shared_ptr<platform::TextField> searchTextField_;
    std::shared_ptr<platform::Button> searchButton_;
    std::shared_ptr<platform::View> searchView_;
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::StackView> page_;
    std::shared_ptr<platform::View> collectionContentView_;
    std::shared_ptr<ExpandedTableView> topTable_;
    std::shared_ptr<ExpandedTableView> table_;
    std::shared_ptr<ExpandedCollectionView> tiles_;
    std::shared_ptr<ListRowTableViewManager> topListTableViewManager_;
    std::shared_ptr<CustomSectionHeightLRTVM> tableManager_;
    std::shared_ptr<CollectionViewManager> collectionManager_;
};

} // namespace veltro
