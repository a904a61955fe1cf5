#pragma once

namespace velkars {

class Json;

// The bits of PlayerDataProxy::InitToken: what a first login finds missing.
enum InitNeed { kNeedsNothing = 0, kNeedsProfile = 1, kNeedsDoll = 2 };

// Takes the session and the whole of the user's state from a successful login reply.
void ApplyLoginReply(const Json& reply);

}  // namespace velkars
