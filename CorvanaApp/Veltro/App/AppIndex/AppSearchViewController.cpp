/*
 * Fills a list with the search index's matches for the typed text and opens the page of a chosen
 * one. viewDidLoad builds the field above the list, and each edit of the field runs search, which
 * throws away the old rows and builds new ones. A row's button keeps its entry's id and passes it
 * to open, which has AppSearchIndex turn the id into a link. The link then goes to the deep-link
 * handler when the tabs exist, or to the root controller when they do not.
 */
#include "CorvanaApp/Veltro/App/AppIndex/AppSearchViewController.hpp"

#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/DeepLinkHandler/DeepLinkHandler.hpp"
#include "CorvanaApp/Veltro/App/AppIndex/AppSearchIndex.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "Platform/System/SearchableIndex.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextField.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

void AppSearchViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    auto page = std::make_shared<platform::StackView>();
    page->setAxis(platform::StackView::Axis::vertical);
    page->setSpacing(12);
    searchField_ = std::make_shared<platform::TextField>();
    searchField_->setPlaceholder(getLocalizedString("App.Index.Search.Placeholder", "AppIndex"));
    // The field belongs to this controller and holds the action, so capturing a strong pointer
    // would make a cycle and keep the screen alive.
    std::weak_ptr<AppSearchViewController> weak = std::static_pointer_cast<AppSearchViewController>(shared_from_this());
    searchField_->addAction(platform::ControlEvent::editingChanged, [weak] {
        if (auto self = weak.lock()) self->search(self->searchField_->text());
    });
    list_ = std::make_shared<platform::StackView>();
    list_->setAxis(platform::StackView::Axis::vertical);
    list_->setSpacing(16);
    page->addArrangedSubview(searchField_);
    page->addArrangedSubview(list_);
    view()->addSubview(page);
    // Must come after list_ is created, because search returns at once without it.
    search("");
}

std::optional<std::string> AppSearchViewController::navigationTitle() {
    return getLocalizedString("App.Index.Search.Title", "AppIndex");
}

void AppSearchViewController::search(const std::string& text) {
    if (!list_) return;
    // Walks a copy, so taking rows out of the stack cannot disturb the loop.
    for (const auto& row : std::vector(list_->arrangedSubviews())) {
        list_->removeArrangedSubview(row);
        row->removeFromSuperview();
    }
    // Emptied together with the rows, so that entryButtons_[0] is the button of the first row now
    // shown.
    entryButtons_.clear();
    std::weak_ptr<AppSearchViewController> weak = std::static_pointer_cast<AppSearchViewController>(shared_from_this());
    for (const auto& item : platform::SearchableIndex::defaultIndex()->search(text)) {
        auto row = std::make_shared<platform::StackView>();
        row->setAxis(platform::StackView::Axis::vertical);
        row->setSpacing(2);
        auto title = std::make_shared<platform::Button>();
        title->setTitle(item.title);
        if (item.thumbnailImageName) title->setImage(platform::Image::named(*item.thumbnailImageName));
        // The id is copied into the action, which outlives the loop's item.
        title->addAction(platform::ControlEvent::touchUpInside, [weak, identifier = item.uniqueIdentifier] {
            if (auto self = weak.lock()) self->open(identifier);
        });
        auto description = std::make_shared<platform::Label>();
        description->setText(item.contentDescription);
        description->setNumberOfLines(0);
        row->addArrangedSubview(title);
        row->addArrangedSubview(description);
        list_->addArrangedSubview(row);
        entryButtons_.push_back(title);
    }
}

bool AppSearchViewController::open(const std::string& identifier) {
    auto link = AppSearchIndex::sharedInstance()->getDeeplinkURL(identifier);
    if (!link) return false;
    auto delegate = AppDelegate::shared();
    if (delegate && delegate->getTabController()) {
        // When presented, this screen is dismissed before the link is handled, so that it does not
        // stay over the page being opened.
        if (presentingViewController()) dismiss(false);
        DeepLinkHandler::handleDeepLinking(*link);
        return true;
    }
    // Before there are tabs, the root controller gets the link with its initial loading. The
    // result is true for any id with a link, even if there is no root to take it.
    if (auto root = delegate ? delegate->rootViewController() : nullptr) root->loadInitialViewController(*link);
    return true;
}

} // namespace veltro
