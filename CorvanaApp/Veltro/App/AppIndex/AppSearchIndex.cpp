/*
 * Offers the application's main pages to the device's search and turns a chosen result back into a
 * deep link. Both directions work from the one table in entries(): startIndex() localizes each row
 * and sends it to the index, and the constructor maps each row's identifier to its page for
 * getDeeplinkURL(). A page added to the table is therefore both searchable and resolvable, with no
 * second list to keep in step.
 */
#include "CorvanaApp/Veltro/App/AppIndex/AppSearchIndex.hpp"

#include "Platform/System/DeviceInfo.hpp"
#include "Platform/System/SearchableIndex.hpp"
#include "Platform/UI/Image.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

namespace {

// Returns the slot itself, not a copy of the pointer, so that sharedInstance() can fill it and
// setSharedInstance() can replace it. It is created on first use and never destroyed, which keeps
// it clear of static initialization and shutdown order.
std::shared_ptr<AppSearchIndex>& sharedAppSearchIndex() {
    static auto* index = new std::shared_ptr<AppSearchIndex>();
    return *index;
}


} // namespace

const std::vector<AppSearchIndex::Entry>& AppSearchIndex::entries() {
    using Ids = AppIndexUniqueIdentifier;
    using Words = AppIndexKeyWords;
    // A row holds text keys, not texts, and the address of its keyword function, not the list.
    // Building the table thus loads no localized strings, and the constructor can use it without
    // doing so.
    static const std::vector<Entry> table{
        {Ids::ACCOUNT_LANDING_INDEX, DeepLinkURL::account, "App.Index.Account.Title", "App.Index.Account.Desc",
         "ic_search_account", &Words::ACCOUNT_LANDING},
        {Ids::BILLING_LANDING_INDEX, DeepLinkURL::billing, "App.Index.Billing.Title", "App.Index.Billing.Desc",
         "ic_search_billing", &Words::BILLING_LANDING},
        {Ids::USAGE_LANDING_INDEX, DeepLinkURL::usage, "App.Index.Usage.Title", "App.Index.Usage.Desc",
         "ic_search_usage", &Words::USAGE_LANDING},
        {Ids::SUPPORT_LANDING_INDEX, DeepLinkURL::support, "App.Index.Support.Title", "App.Index.Support.Desc",
         "ic_search_support", &Words::SUPPORT_LANDING},
        {Ids::PAYMENT_LANDING_INDEX, DeepLinkURL::payment, "App.Index.Payment.Title", "App.Index.Payment.Desc",
         "ic_search_payment", &Words::PAYMENT_LANDING},
        {Ids::SHOP_LANDING_INDEX, DeepLinkURL::shop, "App.Index.Shop.Title", "App.Index.Shop.Desc", "ic_search_shop",
         &Words::SHOP_LANDING},
    };
    return table;
}

// Counts from 1 up to and including count: the prefix "App.Index.Usage.Keyword." with 4 asks for
// the keys ending in 1, 2, 3 and 4. A count of zero gives an empty list. A new keyword needs the
// caller's count raised as well as its string added, or it is never read.
std::vector<std::string> AppSearchIndex::AppIndexKeyWords::numbered(const std::string& prefix, int count) {
    std::vector<std::string> keywords;
    for (int number = 1; number <= count; ++number) {
        keywords.push_back(getLocalizedSearchString(prefix + std::to_string(number)));
    }
    return keywords;
}

// The list is localized on the first call and kept for the life of the process, which is what
// makes returning a reference sound. Strings that change later are not picked up. The other
// keyword lists work the same way.
const std::vector<std::string>& AppSearchIndex::AppIndexKeyWords::ACCOUNT_LANDING() {
    static const auto list = numbered("App.Index.Account.Keyword.", 9);
    return list;
}

const std::vector<std::string>& AppSearchIndex::AppIndexKeyWords::BILLING_LANDING() {
    static const auto list = numbered("App.Index.Billing.Keyword.", 7);
    return list;
}

const std::vector<std::string>& AppSearchIndex::AppIndexKeyWords::USAGE_LANDING() {
    static const auto list = numbered("App.Index.Usage.Keyword.", 4);
    return list;
}

const std::vector<std::string>& AppSearchIndex::AppIndexKeyWords::SUPPORT_LANDING() {
    static const auto list = numbered("App.Index.Support.Keyword.", 2);
    return list;
}

const std::vector<std::string>& AppSearchIndex::AppIndexKeyWords::PAYMENT_LANDING() {
    static const auto list = numbered("App.Index.Payment.Keyword.", 1);
    return list;
}

const std::vector<std::string>& AppSearchIndex::AppIndexKeyWords::SHOP_LANDING() {
    static const auto list = numbered("App.Index.Shop.Keyword.", 8);
    return list;
}

// The instance is made when first asked for. Setting a null instance therefore acts as a reset:
// the next call makes a new one, while holders of the old pointer keep the old object.
std::shared_ptr<AppSearchIndex> AppSearchIndex::sharedInstance() {
    auto& index = sharedAppSearchIndex();
    if (!index) index = std::make_shared<AppSearchIndex>();
    return index;
}

void AppSearchIndex::setSharedInstance(std::shared_ptr<AppSearchIndex> index) {
    sharedAppSearchIndex() = std::move(index);
}

AppSearchIndex::AppSearchIndex() {
    // emplace() keeps the first entry for a key, so if two rows shared an identifier the later
    // page could not be reached, though startIndex() would still send both rows. Identifiers must
    // stay unique.
    for (const auto& entry : entries()) identifierURLMap_.emplace(entry.identifier, entry.page);
}

std::string AppSearchIndex::getLocalizedSearchString(const std::string& key) {
    return getLocalizedString(key, "AppIndex");
}

// Titles and descriptions are localized anew on each call, unlike the keywords, which come from
// their kept lists.
void AppSearchIndex::startIndex() {
    for (const auto& entry : entries()) {
        addSearchItem(entry.identifier, getLocalizedSearchString(entry.titleKey),
                      getLocalizedSearchString(entry.descriptionKey), entry.imageName, entry.keywords());
    }
}

// The usage row's identifier, for instance, finds DeepLinkURL::usage and returns that page's raw
// link. An identifier outside the table gives an empty result, which the caller must handle.
std::optional<std::string> AppSearchIndex::getDeeplinkURL(const std::string& searchIndex) const {
    auto found = identifierURLMap_.find(searchIndex);
    if (found == identifierURLMap_.end()) return std::nullopt;
    return DeepLinkURLs::rawValue(found->second);
}

void AppSearchIndex::addSearchItem(const std::string& identifier, const std::string& title, const std::string& desc,
                                   const std::string& imageStr, const std::vector<std::string>& keywords) {
    // The desktop's index keeps entries of one kind (it has no content types),
    // and its list draws the thumbnail from the image by name rather than
    // from PNG bytes: an entry whose image is missing has none.
    platform::SearchableItem item;
    item.uniqueIdentifier = identifier;
    const auto info = platform::DeviceInfo::currentFacts().infoDictionary;
    // Without a bundle identifier in the dictionary the item keeps its default domain and is still
    // indexed.
    if (auto bundle = info.find("CFBundleIdentifier"); bundle != info.end()) item.domainIdentifier = bundle->second;
    item.title = title;
    item.contentDescription = desc;
    if (platform::Image::namedIfPresent(imageStr)) item.thumbnailImageName = imageStr;
    item.keywords = keywords;
    addToOnDeviceIndex(item);
}

// Each item is sent in a call of its own, so startIndex() makes six, and an error reported for one
// does not stop the rest. The error is only logged; callers learn nothing of it. The callback
// captures nothing, so it may run after this object is gone.
void AppSearchIndex::addToOnDeviceIndex(const platform::SearchableItem& appIndexItem) {
    platform::SearchableIndex::defaultIndex()->indexSearchableItems({appIndexItem}, [](std::optional<std::string> error) {
        if (error) showDebugMessage(*error);
    });
}

} // namespace veltro
