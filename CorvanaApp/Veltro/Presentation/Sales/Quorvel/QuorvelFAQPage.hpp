#pragma once

#include <memory>
#include <string>

namespace platform {
class ViewController;
}

namespace veltro {

class AppBasePresenter;

// The reservation programme's FAQ web page, as its pages open it: the
// configured link (none when the configuration names none), the title "FAQs",
// no sign-in needed; the tap is reported under the page's name, then the page
// is pushed on the opener's stack.
class QuorvelFAQPage {
public:
    static void open(AppBasePresenter& presenter, const std::shared_ptr<platform::ViewController>& opener,
                     const std::string& pageName);
};

} // namespace veltro
