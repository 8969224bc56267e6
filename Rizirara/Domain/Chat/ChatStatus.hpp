#pragma once

namespace rizirara {

// The chat session's status: no chat yet, waiting for an agent, with an
// agent, or closed by the chat service.
enum class ChatStatus { queued, active, inactive, closed };

} // namespace rizirara
