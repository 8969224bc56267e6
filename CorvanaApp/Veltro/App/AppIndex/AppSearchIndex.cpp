#include "CorvanaApp/Veltro/App/AppIndex/AppSearchIndex.hpp"

namespace veltro {

namespace {
std::shared_ptr<AppSearchIndex>& sharedIndex() {
    static auto* index = new std::shared_ptr<AppSearchIndex>(std::make_shared<AppSearchIndex>());
    return *index;
}
} // namespace

std::shared_ptr<AppSearchIndex> AppSearchIndex::sharedInstance() { return sharedIndex(); }

void AppSearchIndex::setSharedInstance(std::shared_ptr<AppSearchIndex> index) { sharedIndex() = std::move(index); }

void AppSearchIndex::startIndex() {}

std::optional<std::string> AppSearchIndex::getDeeplinkURL(const std::string&) { return std::nullopt; }

} // namespace veltro
