#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class ZuvaLeasePresenter;
class ZuvaTableViewManager;

// The end-of-lease preference (storyboard "ZuvaLeasePreference"): buy the
// leased device or upgrade, with the stored choice marked, and Save. Every
// appearance reloads it.
class ZuvaLeaseViewController : public ListRowViewController {
public:
    static constexpr const char* kStoryboard = "ZuvaLeasePreference";

    static std::shared_ptr<ZuvaLeaseViewController> makeScene();

    std::shared_ptr<ZuvaLeasePresenter> presenter() const;
    std::shared_ptr<ZuvaTableViewManager> zuvaTableViewManager() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;
};

} // namespace veltro
