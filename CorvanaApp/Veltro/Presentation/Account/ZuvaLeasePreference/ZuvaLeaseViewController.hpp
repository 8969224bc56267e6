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
    // The base's tableViewManager() cast to this screen's manager. It has a name
    // of its own, since C++ lets an override narrow a raw pointer's type but not
    // a shared pointer's.
    std::shared_ptr<ZuvaTableViewManager> zuvaTableViewManager() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;
};

} // namespace veltro
