#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"

namespace veltro {

// The return from paperless billing to a paper bill (storyboard "CancelEBill").
class CancelEBillViewController : public ListRowViewController {};

} // namespace veltro
