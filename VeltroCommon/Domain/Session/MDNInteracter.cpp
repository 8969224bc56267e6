#include "VeltroCommon/Domain/Session/MDNInteracter.hpp"

namespace veltro {

MDNInteracter::MDNInteracter() : mdnRepository(MDNRepository::sharedInstance()) {}
MDNInteracter::~MDNInteracter() = default;

MDN MDNInteracter::getCurrentMDN() const { return mdnRepository->getCurrentMDN(); }

void MDNInteracter::changeMDN(const std::string& number) { mdnRepository->setCurrentMDN(number); }

} // namespace veltro
