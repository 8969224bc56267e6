#pragma once

namespace veltro {

// What the agreement viewer asks of its presenter once its view has loaded:
// to get the document and show it. The presenter of the "Agreements" scene
// downloads the contract's document; the one of "LoanAgreements" shows the
// file its opener handed over. The viewer calls it through this interface,
// so a subclass's own way is the one that runs.
class AgreementsProtocol {
public:
    virtual ~AgreementsProtocol() = default;
    virtual void downloadAgreement() = 0;
};

} // namespace veltro
