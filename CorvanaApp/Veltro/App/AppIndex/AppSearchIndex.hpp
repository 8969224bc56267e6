#pragma once

#include <memory>
#include <optional>
#include <string>

namespace veltro {

// The application's entries in the on-device search.
class AppSearchIndex {
public:
    virtual ~AppSearchIndex() = default;
    static std::shared_ptr<AppSearchIndex> sharedInstance();
    static void setSharedInstance(std::shared_ptr<AppSearchIndex> index);

    // Fills the index.
    virtual void startIndex();
    // The link of an entry; nothing for an id the index does not know.
    virtual std::optional<std::string> getDeeplinkURL(const std::string& searchIndex);
};

} // namespace veltro
