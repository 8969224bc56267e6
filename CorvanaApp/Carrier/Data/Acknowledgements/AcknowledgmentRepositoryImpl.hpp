#pragma once

#include "CorvanaApp/Carrier/Domain/Acknowledgements/AcknowledgmentRepository.hpp"

namespace veltro {

// Reads the list inside the work handed to the status block (always: there is
// no cache). A missing file is error_INTERNAL "No Akcnowledgements File"; a
// file without a list of entries is error_PARSER.
class AcknowledgmentRepositoryImpl : public AcknowledgmentRepository {
public:
    void getAcknowledgements(AcknowledgementsBlock success, AcknowledgementsFailureBlock failure,
                             AcknowledgementsStatusBlock showStatusBlock) override;
};

} // namespace veltro
