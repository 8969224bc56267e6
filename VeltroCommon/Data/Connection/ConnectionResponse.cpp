#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"

#include <utility>

namespace veltro {

ConnectionResponse::ConnectionResponse(std::shared_ptr<ConnectionRequest> request, long long status,
                                       std::string response, nlohmann::json headers)
    : request(std::move(request)), status(status), data(std::move(response)), headers(std::move(headers)) {
    if (this->request) {
        requestId = this->request->id;
    }
}

} // namespace veltro
