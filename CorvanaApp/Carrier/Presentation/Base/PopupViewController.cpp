/*
 * Runs the stored show and dismiss callbacks on request; one that was set empty is skipped.
 */
#include "CorvanaApp/Carrier/Presentation/Base/PopupViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"

namespace veltro {

void PopupViewController::showActionController() {
    if (show_) show_();
}

void PopupViewController::dismissActionController() {
    if (dismiss_) dismiss_();
}

} // namespace veltro
