#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

namespace veltro {

// The live chat with an agent.
class ChatViewController : public AppBaseViewController {};

} // namespace veltro
