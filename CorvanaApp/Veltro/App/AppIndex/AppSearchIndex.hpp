#pragma once

#include "CorvanaApp/Carrier/Presentation/DeepLinkHandler/DeepLinkURL.hpp"
#include "Platform/System/SearchableIndex.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

// Puts six entries of the application (the Account, Billing, Usage, Support,
// Payment and Shop pages) into the device's search index, each with its
// localised title, description and keywords (table "AppIndex") and its image,
// and turns a chosen entry back into the web-site link of its page.
class AppSearchIndex {
public:
    struct Entry {
        std::string identifier;
        DeepLinkURL page;
        std::string titleKey;
        std::string descriptionKey;
        std::string imageName;
        // The entry's keyword list (one of AppIndexKeyWords).
        const std::vector<std::string>& (*keywords)();
    };

    static std::shared_ptr<AppSearchIndex> sharedInstance();
    static void setSharedInstance(std::shared_ptr<AppSearchIndex> index);
    // The six entries in the order they are added.
    static const std::vector<Entry>& entries();

    AppSearchIndex();
    virtual ~AppSearchIndex() = default;

    // Adds the six entries, each by a request of its own; a failure is only logged.
    virtual void startIndex();
    // The web-site link of an entry id; none for any other text.
    virtual std::optional<std::string> getDeeplinkURL(const std::string& searchIndex) const;

private:
    // The six entry ids.
    struct AppIndexUniqueIdentifier {
        static constexpr const char* ACCOUNT_LANDING_INDEX = "accountLandingIndex";
        static constexpr const char* BILLING_LANDING_INDEX = "billingLandingIndex";
        static constexpr const char* USAGE_LANDING_INDEX = "usageLandingIndex";
        static constexpr const char* SUPPORT_LANDING_INDEX = "supportLandingIndex";
        static constexpr const char* PAYMENT_LANDING_INDEX = "paymentLandingIndex";
        static constexpr const char* SHOP_LANDING_INDEX = "shopLandingIndex";
    };
    // The six keyword lists: the localised texts of the entry's numbered
    // keys, in key order, read once per run when the list is first used.
    struct AppIndexKeyWords {
        static const std::vector<std::string>& ACCOUNT_LANDING();
        static const std::vector<std::string>& BILLING_LANDING();
        static const std::vector<std::string>& USAGE_LANDING();
        static const std::vector<std::string>& SUPPORT_LANDING();
        static const std::vector<std::string>& PAYMENT_LANDING();
        static const std::vector<std::string>& SHOP_LANDING();

    private:
        static std::vector<std::string> numbered(const std::string& prefix, int count);
    };

    void addSearchItem(const std::string& identifier, const std::string& title, const std::string& desc,
                       const std::string& imageStr, const std::vector<std::string>& keywords);
    // Every entry is indexed by a request of its own, so one that fails leaves the others.
    void addToOnDeviceIndex(const platform::SearchableItem& appIndexItem);
    // The localised text of a key of the table "AppIndex". It takes no
    // translator's comment: the comment would always be empty, and the
    // desktop's tables carry none.
    static std::string getLocalizedSearchString(const std::string& key);

    // Entry id to its page.
    std::map<std::string, DeepLinkURL> identifierURLMap_;
};

} // namespace veltro
