/*
 * Builds the Support tab's page in two stages and passes what happens on it to the presenter or
 * the action handlers. makeScene creates the two tables, the tile collection, their managers and
 * the presenter; viewDidLoad then adds the search row, stacks everything in one scroll view and
 * connects the delegates. Each appearance asks the presenter to load, and the presenter answers
 * through the three display methods, which hand the sections to the list managers. Table rows
 * chosen by a person go to the presenter, while tiles and searches go from the screen to an action
 * handler. Views are null until their stage has run, so most methods test them first.
 */
#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/SupportLandingViewController.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/BaseActionHandler.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ExpandedCollectionView.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ExpandedTableView.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ViewLayout.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/CustomSectionHeightLRTVM.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/CollectionViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/SupportCollectionViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/SupportLandingPresenter.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextField.hpp"
#include "VeltroCommon/Data/EndPoint/WebViewEndPoint.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {

// The same margin serves the first width estimate in makeScene and the card's layout margins in
// viewDidLoad. The two must agree, or the tiles are first sized for a width the card does not
// have.
constexpr double kCardMargin = 16.0;
constexpr double kTileInset = 12.0;
constexpr double kTileSpacing = 8.0;
constexpr double kTileHeight = 96.0;

} // namespace

// Must run before viewDidLoad, which places the tables and tiles only if they exist and connects
// the delegates through the presenter stored here.
std::shared_ptr<SupportLandingViewController> SupportLandingViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<SupportLandingViewController>();
    screen->topTable_ = std::make_shared<ExpandedTableView>();
    screen->topTable_->awakeFromNib();
    screen->topTable_->setAccessibilityIdentifier("supportLanding.topList");
    // The base class has one slot for a table manager, and the main list takes it below. The top
    // list's manager is therefore reached only through its own member.
    screen->topListTableViewManager_ = std::make_shared<ListRowTableViewManager>();
    screen->topListTableViewManager_->setTableView(screen->topTable_);

    screen->table_ = std::make_shared<ExpandedTableView>();
    screen->table_->awakeFromNib();
    screen->table_->setAccessibilityIdentifier("supportLanding.table");
    screen->tableManager_ = std::make_shared<CustomSectionHeightLRTVM>();
    screen->tableManager_->setTableView(screen->table_);
    // tableViewManager() reads the manager back from this base slot, not from tableManager_, so
    // both have to be set to the same object.
    screen->setTableViewManagerObject(screen->tableManager_);

    // The scene can be made more than once, so the cell's nib is registered only when no nib of
    // that name exists yet. It has to be there before registerNib below refers to it by name.
    if (!platform::Nib::exists(SupportCollectionViewCell::kNibName)) SupportCollectionViewCell::registerNib();
    // Two tiles to a row across the card, which spans the screen's width
    // until the window gives the card its room (fitTiles).
    const double cardWidth = platform::Screen::main()->bounds().width - 2 * kCardMargin;
    platform::CollectionViewFlowLayout layout;
    layout.minimumInteritemSpacing = kTileSpacing;
    layout.minimumLineSpacing = kTileSpacing;
    layout.sectionInset = {kTileInset, kTileInset, kTileInset, kTileInset};
    screen->tiles_ = std::make_shared<ExpandedCollectionView>(platform::Rect{0, 0, cardWidth, 0}, layout);
    // The collection already has this width from its constructor, so what this call brings is the
    // tile size. For a screen 390 wide, cardWidth is 390 - 32 = 358.
    screen->fitTiles(cardWidth);
    screen->tiles_->awakeFromNib();
    screen->tiles_->setAccessibilityIdentifier("supportLanding.tiles");
    screen->tiles_->registerNib(SupportCollectionViewCell::kNibName, CollectionViewManager::kReuseIdentifier);
    screen->collectionManager_ = std::make_shared<CollectionViewManager>();
    screen->collectionManager_->setLocalCollectionView(screen->tiles_);
    screen->setViewManagerObject(screen->collectionManager_);

    screen->setPresenterObject(std::make_shared<SupportLandingPresenter>());
    return screen;
}

// The cast gives null when the base slot is empty or holds another kind of manager, so callers
// test the result. The two accessors below work the same way.
std::shared_ptr<CustomSectionHeightLRTVM> SupportLandingViewController::tableViewManager() const {
    return std::dynamic_pointer_cast<CustomSectionHeightLRTVM>(tableViewManagerObject());
}

std::shared_ptr<CollectionViewManager> SupportLandingViewController::collectionViewManager() const {
    return std::dynamic_pointer_cast<CollectionViewManager>(viewManagerObject());
}

std::shared_ptr<SupportLandingPresenter> SupportLandingViewController::presenter() const {
    return std::dynamic_pointer_cast<SupportLandingPresenter>(presenterObject());
}

void SupportLandingViewController::viewDidLoad() {
    TabLandingViewController::viewDidLoad();
    auto self = std::static_pointer_cast<SupportLandingViewController>(shared_from_this());
    // The screen owns the button and the field, and they own these actions. A strong pointer in an
    // action would form a cycle that keeps the screen alive after it is closed.
    std::weak_ptr<SupportLandingViewController> weak = self;

    searchTextField_ = std::make_shared<platform::TextField>();
    searchTextField_->setAccessibilityIdentifier("supportLanding.search");
    searchTextField_->setReturnKeyType(platform::ReturnKeyType::search);
    searchTextField_->setDelegate(self);
    searchButton_ = std::make_shared<platform::Button>();
    searchButton_->setTitle(getLocalizedString("SupportLanding.Search"));
    searchButton_->setAccessibilityIdentifier("supportLanding.searchButton");
    searchButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto screen = weak.lock()) screen->searchText();
    });
    // Search is on once the field holds something to search for.
    searchTextField_->addAction(platform::ControlEvent::editingChanged, [weak] {
        if (auto screen = weak.lock()) screen->enableSearch();
    });
    // Sets the button's first state; the action above runs only once the text is edited.
    enableSearch();
    auto searchRow = std::make_shared<platform::StackView>();
    searchRow->setAxis(platform::StackView::Axis::horizontal);
    searchRow->setSpacing(8);
    searchRow->setLayoutMargins({12, 16, 12, 16});
    searchRow->addArrangedSubview(searchTextField_);
    searchRow->addArrangedSubview(searchButton_);
    searchView_ = searchRow;

    // The card lays its tiles out at its own width, two to a row.
    auto card = std::make_shared<platform::StackView>();
    card->setAxis(platform::StackView::Axis::vertical);
    card->setLayoutMargins({0, kCardMargin, 0, kCardMargin});
    card->setAccessibilityIdentifier("supportLanding.tileCard");
    card->setBackgroundColor(veltroui::Colors::appWhiteColor());
    if (tiles_) card->addArrangedSubview(tiles_);
    collectionContentView_ = card;

    // The order of these calls is the order on the page: search row, top list, tile card, main
    // list. A list that makeScene did not create is left out.
    page_ = std::make_shared<platform::StackView>();
    page_->setAxis(platform::StackView::Axis::vertical);
    page_->setSpacing(12);
    page_->addArrangedSubview(searchView_);
    if (topTable_) page_->addArrangedSubview(topTable_);
    page_->addArrangedSubview(collectionContentView_);
    if (table_) page_->addArrangedSubview(table_);
    scrollView_ = std::make_shared<platform::ScrollView>();
    scrollView_->setAccessibilityIdentifier("supportLanding.page");
    scrollView_->addSubview(page_);
    view()->addSubview(scrollView_);

    // Comes after the search field is made, because setLabels styles that field. Both tables
    // report to the presenter, while the tiles further down report to this screen.
    if (auto landing = presenter()) {
        landing->setLabels();
        if (auto manager = tableViewManager()) manager->setDelegate(landing);
        if (topListTableViewManager_) topListTableViewManager_->setDelegate(landing);
    }
    // Both managers get the same preparation. The cast brings the main list's manager to the base
    // type so that the two fit in one list, and a missing manager is skipped.
    for (const auto& manager :
         {std::static_pointer_cast<ListRowTableViewManager>(tableViewManager()), topListTableViewManager_}) {
        if (!manager) continue;
        manager->registerTableViewCell();
        manager->removeExtraDividers();
    }
    if (auto tiles = collectionViewManager()) tiles->setDelegate(self);
    // Makes the collection report its visible size to scrollViewDidChangeVisibleSize, which
    // replaces the width estimated in makeScene with the real one.
    if (tiles_) tiles_->setScrollDelegate(self);
    // The card stays hidden until displayCollectionItems has tiles to put in it, so no empty card
    // shows during the first load.
    collectionContentView_->setHidden(true);
}

// Loading starts here and not in viewDidLoad, so coming back to the tab loads again. The lists and
// delegates are in place by then.
void SupportLandingViewController::viewDidAppear(bool animated) {
    TabLandingViewController::viewDidAppear(animated);
    if (auto landing = presenter()) landing->presentScene();
}

std::optional<std::string> SupportLandingViewController::navigationTitle() {
    return getLocalizedString("SupportLanding.Title");
}

void SupportLandingViewController::reportAnalytics() {
    if (auto landing = presenter()) {
        landing->trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_SUPPORT),
                           std::string(AnalyticsConstants::TabLevelConstants::PAGE_NAME_SUPPORT), {}, nullptr);
    }
}

// The scroll view does not exist before viewDidLoad, so a selection that comes earlier does
// nothing.
void SupportLandingViewController::tabSelected() {
    if (scrollView_) ViewLayout::scrollToTop(*scrollView_);
}

void SupportLandingViewController::keyBoardWillShow(const platform::Notification&) {
    if (scrollView_ && searchView_) scrollView_->setContentOffset({0, searchView_->frame().y}, false);
}

void SupportLandingViewController::keyBoardWillHide(const platform::Notification&) {
    if (scrollView_) scrollView_->setContentOffset({0, scrollView_->frame().y}, false);
}

void SupportLandingViewController::displayTopListItems(const std::vector<veltroui::ListRowSection>& listRowItems) {
    if (topListTableViewManager_) topListTableViewManager_->displayActionListRow(listRowItems, shared_from_this());
}

void SupportLandingViewController::displayListItems(const std::vector<veltroui::ListRowSection>& listRowItems) {
    if (auto manager = tableViewManager()) manager->displayActionListRow(listRowItems, shared_from_this());
}

// Does nothing before viewDidLoad has made the card. Nothing here hides the card again, so later
// loads replace the tiles in a card that stays visible.
void SupportLandingViewController::displayCollectionItems(const std::vector<veltroui::ListRowSection>& sections) {
    if (!collectionContentView_) return;
    collectionContentView_->setHidden(false);
    veltroui::StackViews::addCardShadow(*collectionContentView_);
    if (auto manager = collectionViewManager()) manager->displayCollectionItems(sections, shared_from_this());
}

// The keyboard's search key takes the same path as the button. The key is not disabled along with
// the button, so searchText makes its own check for text.
bool SupportLandingViewController::textFieldShouldReturn(platform::TextField& textField) {
    textField.resignFirstResponder();
    searchText();
    return true;
}

// Also false while there is no field, which lets searchText use the field without a second null
// test.
bool SupportLandingViewController::holdsSearchText() const {
    return searchTextField_ && !searchTextField_->text().empty();
}

void SupportLandingViewController::enableSearch() {
    if (searchButton_) searchButton_->setEnabled(holdsSearchText());
}

void SupportLandingViewController::searchText() {
    if (!holdsSearchText()) return;
    // The text is copied before the field is reset, since the address below is built from it. The
    // button is updated by a direct call, so it does not depend on a change made in code being
    // reported as editing.
    const std::string text = searchTextField_->text();
    searchTextField_->setText("");
    enableSearch();
    auto item = veltroui::ListRowItem::make({.id = "",
                                             .title = getLocalizedString("SupportLanding.Title"),
                                             .action = rizirara::Action::WEBVIEW,
                                             .actionURI = WebViewEndPoint::veltroSearch(text).endpointString()});
    BaseActionHandler::execute(item, shared_from_this());
}

// Unlike a table row, a tile does not pass through the presenter's selectedItem; it goes straight
// to the action handler with this screen.
void SupportLandingViewController::selectedCollectionItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    ActionHandler::execute(item, shared_from_this());
}

void SupportLandingViewController::fitTiles(double width) {
    if (!tiles_ || width <= 0) return;
    auto layout = tiles_->layout();
    // Takes the two side insets and the one gap from the width, halves the rest and gives up one
    // more point per tile. For 358 that is (358 - 24 - 8) / 2 - 1 = 162, and a row of two needs
    // 162 + 162 + 8 + 24 = 356. The 2 points left over keep rounding from pushing the second tile
    // onto the next row.
    const platform::Size tile{(width - 2 * kTileInset - kTileSpacing) / 2 - 1, kTileHeight};
    auto frame = tiles_->frame();
    // A report of an unchanged width stops here, so setting the frame and layout below cannot lead
    // to endless rounds of resizing. The frame and layout are local copies, and changes to them
    // count only once they are set back.
    if (layout.itemSize == tile && frame.width == width) return;
    // The tiles wrap at the collection's own width: it takes the room first.
    frame.width = width;
    tiles_->setFrame(frame);
    layout.itemSize = tile;
    tiles_->setLayout(layout);
}

// Reports from any other scroll view are ignored, as is one that comes before the size is set. The
// address comparison also fails when there are no tiles.
void SupportLandingViewController::scrollViewDidChangeVisibleSize(platform::ScrollView& scrollView) {
    if (&scrollView != tiles_.get() || !scrollView.hasVisibleSizeSet()) return;
    fitTiles(scrollView.visibleSize().width);
}

} // namespace veltro
