#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class SubscribersPresenterImpl;
class SubscribersTableViewMananger;

// The line switcher (storyboard "Subscribers"): the account's lines; a pick
// makes that line current and closes the screen. The opener reads the
// current line again itself.
class SubscribersViewController : public ListRowViewController {
public:
    // The storyboard's scene: the screen, its presenter and its table manager.
    static std::shared_ptr<SubscribersViewController> makeScene();

    std::shared_ptr<SubscribersPresenterImpl> presenter() const;

    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;
    void reportAnalytics() override;

private:
};

} // namespace veltro
