#include "CorvanaApp/Veltro/App/AppIndex/AppSearchIndex.hpp"

#include "Platform/System/AppContainer.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/System/SearchableIndex.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <filesystem>
#include <system_error>

namespace veltro {

namespace {

std::shared_ptr<AppSearchIndex>& sharedAppSearchIndex() {
    static auto* index = new std::shared_ptr<AppSearchIndex>();
    return *index;
}

bool appIndexImageExists(const std::string& name) {
    std::error_code error;
    return std::filesystem::is_regular_file(platform::AppContainer::resourcesDirectory() / "Images" / (name + ".svg"),
                                            error);
}

} // namespace

const std::vector<AppSearchIndex::Entry>& AppSearchIndex::entries() {
    static const std::vector<Entry> table{
        {"accountLandingIndex", DeepLinkURL::account, "App.Index.Account.Title", "App.Index.Account.Desc",
         "ic_search_account", "App.Index.Account.Keyword.", 9},
        {"billingLandingIndex", DeepLinkURL::billing, "App.Index.Billing.Title", "App.Index.Billing.Desc",
         "ic_search_billing", "App.Index.Billing.Keyword.", 7},
        {"usageLandingIndex", DeepLinkURL::usage, "App.Index.Usage.Title", "App.Index.Usage.Desc",
         "ic_search_usage", "App.Index.Usage.Keyword.", 4},
        {"supportLandingIndex", DeepLinkURL::support, "App.Index.Support.Title", "App.Index.Support.Desc",
         "ic_search_support", "App.Index.Support.Keyword.", 2},
        {"paymentLandingIndex", DeepLinkURL::payment, "App.Index.Payment.Title", "App.Index.Payment.Desc",
         "ic_search_payment", "App.Index.Payment.Keyword.", 1},
        {"shopLandingIndex", DeepLinkURL::shop, "App.Index.Shop.Title", "App.Index.Shop.Desc", "ic_search_shop",
         "App.Index.Shop.Keyword.", 8},
    };
    return table;
}

std::shared_ptr<AppSearchIndex> AppSearchIndex::sharedInstance() {
    auto& index = sharedAppSearchIndex();
    if (!index) index = std::make_shared<AppSearchIndex>();
    return index;
}

void AppSearchIndex::setSharedInstance(std::shared_ptr<AppSearchIndex> index) {
    sharedAppSearchIndex() = std::move(index);
}

AppSearchIndex::AppSearchIndex() {
    for (const auto& entry : entries()) identifierURLMap_.emplace(entry.identifier, entry.page);
}

std::string AppSearchIndex::getLocalizedSearchString(const std::string& key) {
    return getLocalizedString(key, "AppIndex");
}

const std::vector<std::string>& AppSearchIndex::keywordsOf(const Entry& entry) {
    // The keyword texts are fixed for the run once first read.
    static std::map<std::string, std::vector<std::string>> lists;
    auto found = lists.find(entry.identifier);
    if (found != lists.end()) return found->second;
    std::vector<std::string> keywords;
    for (int number = 1; number <= entry.keywordCount; ++number) {
        keywords.push_back(getLocalizedSearchString(entry.keywordPrefix + std::to_string(number)));
    }
    return lists.emplace(entry.identifier, std::move(keywords)).first->second;
}

void AppSearchIndex::startIndex() {
    for (const auto& entry : entries()) {
        addSearchItem(entry.identifier, getLocalizedSearchString(entry.titleKey),
                      getLocalizedSearchString(entry.descriptionKey), entry.imageName, keywordsOf(entry));
    }
}

std::optional<std::string> AppSearchIndex::getDeeplinkURL(const std::string& searchIndex) const {
    auto found = identifierURLMap_.find(searchIndex);
    if (found == identifierURLMap_.end()) return std::nullopt;
    return DeepLinkURLs::rawValue(found->second);
}

void AppSearchIndex::addSearchItem(const std::string& identifier, const std::string& title, const std::string& desc,
                                   const std::string& imageStr, const std::vector<std::string>& keywords) {
    platform::SearchableItem item;
    item.uniqueIdentifier = identifier;
    const auto info = platform::DeviceInfo::current().infoDictionary;
    if (auto bundle = info.find("CFBundleIdentifier"); bundle != info.end()) item.domainIdentifier = bundle->second;
    item.title = title;
    item.contentDescription = desc;
    if (appIndexImageExists(imageStr)) item.thumbnailImageName = imageStr;
    item.keywords = keywords;
    platform::SearchableIndex::defaultIndex()->indexSearchableItems({item}, [](std::optional<std::string> error) {
        if (error) showDebugMessage(*error);
    });
}

} // namespace veltro
