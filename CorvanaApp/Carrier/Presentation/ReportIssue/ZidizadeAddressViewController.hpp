#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Button;
class MapView;
class View;
} // namespace platform

namespace veltro {

class ZidizadeAddressDelegate;
class ZidizadeAddressPresenter;

// The map step of the issue report (scene "ZidizadeAddress" of the storyboard
// "ZidizadeExperience"): the search bar over the map, the current-location
// button and Select, which hands the chosen place (a search result or the
// current location) to the delegate and closes the map. Back sends nothing.
class ZidizadeAddressViewController : public AppBaseViewController {
public:
    static constexpr const char* kScene = "ZidizadeAddress";

    static std::shared_ptr<ZidizadeAddressViewController> makeScene();

    std::shared_ptr<ZidizadeAddressPresenter> presenter() const;
    // The outlets are read-only: loadView makes and places them as the scene
    // would, and a view set later would not be on the screen.
    std::shared_ptr<platform::MapView> localMapView() const { return localMapView_; }
    std::shared_ptr<platform::Button> selectButton() const { return selectButton_; }
    std::shared_ptr<platform::Button> currentLocationButton() const { return currentLocationButton_; }
    std::shared_ptr<platform::View> searchBarHolder() const { return searchBarHolder_; }
    // Held strongly.
    const std::shared_ptr<ZidizadeAddressDelegate>& delegate() const { return delegate_; }
    void setDelegate(std::shared_ptr<ZidizadeAddressDelegate> delegate) { delegate_ = std::move(delegate); }

    virtual void useButtonPressed();
    virtual void selectButtonPressed();

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    std::optional<std::string> navigationTitle() override;

protected:
    void loadView() override;

private:
    std::shared_ptr<platform::MapView> localMapView_;
    std::shared_ptr<platform::Button> selectButton_;
    std::shared_ptr<platform::Button> currentLocationButton_;
    std::shared_ptr<platform::View> searchBarHolder_;
    std::shared_ptr<ZidizadeAddressDelegate> delegate_;
};

} // namespace veltro
