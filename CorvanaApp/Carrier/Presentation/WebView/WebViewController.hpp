#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <optional>
#include <string>

namespace veltro {

// The in-app web page: the link it loads and its title, set before it is pushed.
class WebViewController : public AppBaseViewController {
public:
    const std::optional<std::string>& url() const { return url_; }
    void setUrl(std::optional<std::string> url) { url_ = std::move(url); }
    const std::optional<std::string>& pageTitle() const { return pageTitle_; }
    void setPageTitle(std::optional<std::string> title) { pageTitle_ = std::move(title); }

    std::optional<std::string> navigationTitle() override { return pageTitle_; }

private:
    std::optional<std::string> url_;
    std::optional<std::string> pageTitle_;
};

} // namespace veltro
