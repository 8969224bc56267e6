#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Button;
class Label;
class TextField;
}

namespace veltro {

class MDNPresenter;
class MDNTextFieldManager;

// The MDN override (storyboard "MDN", pushed from the developer settings):
// the current MDN, a field for a new one, Cancel (empties the field, Save off) and Save
// (on once ten characters are typed).
class MDNSetViewController : public AppBaseViewController {
public:
    static constexpr const char* kStoryboard = "MDN";
    static std::shared_ptr<MDNSetViewController> makeScene();

    std::shared_ptr<MDNPresenter> presenter() const;
    std::shared_ptr<platform::TextField> mdnTextField() const { return mdnTextField_; }
    std::shared_ptr<platform::Label> mdnNumberLbl() const { return mdnNumberLbl_; }
    std::shared_ptr<platform::Button> saveBtn() const { return saveBtn_; }
    std::shared_ptr<platform::Button> cancelBtn() const { return cancelBtn_; }
    std::shared_ptr<MDNTextFieldManager> textFieldManager() const { return textFieldManager_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;

    virtual void cancelBtnClk();
    virtual void saveBtnClk();
    void setMDNNumber(const std::string& number);
    void enableSaveButton();
    void disableSaveButton();

private:
    std::shared_ptr<platform::TextField> mdnTextField_;
    std::shared_ptr<platform::Label> mdnNumberLbl_;
    std::shared_ptr<platform::Button> saveBtn_;
    std::shared_ptr<platform::Button> cancelBtn_;
    std::shared_ptr<MDNTextFieldManager> textFieldManager_;
};

} // namespace veltro
