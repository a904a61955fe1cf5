/*
 * Keeps the claims on the back key in one vector, newest last, shared by all holds. Taking a claim
 * moves it to the end, and the key is answered by the last claim that counts. Serial numbers tell
 * whether that claim's action has already run.
 */
#include "engine/ui/BackKey.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

namespace {

struct Claim {
  BackKeyHold* hold;
  const Component* owner;
  Lifetime ownerLife;
  Callback<> action;
  bool asksToExit;
  std::uint64_t serial;

  // A claim without an owner counts at all times. The lifetime is asked first, since `owner` may
  // point to a destroyed component.
  bool Counts() const { return !owner || (ownerLife.IsAlive() && owner->GetNode() && owner->IsVisibleInHierarchy()); }
};

std::vector<Claim> claims;
// Raised before use, so the first claim gets 1, and 0 in `ranSerial` matches no claim.
std::uint64_t lastSerial = 0;
std::uint64_t ranSerial = 0;  // The claim whose action the last press ran, until the claims change.

const Claim* TopClaim() {
  const auto top = std::ranges::find_if(claims.rbegin(), claims.rend(), &Claim::Counts);
  return top == claims.rend() ? nullptr : &*top;
}

bool Remove(const BackKeyHold* hold) {
  if (!std::erase_if(claims, [hold](const Claim& claim) { return claim.hold == hold; })) return false;
  ranSerial = 0;
  return true;
}

void Push(BackKeyHold* hold, const Component* owner, Callback<> action, bool asksToExit) {
  Remove(hold);
  claims.push_back(
      {hold, owner, owner ? owner->GetLifetime() : Lifetime{}, std::move(action), asksToExit, ++lastSerial});
  ranSerial = 0;
}

}  // namespace

void BackKeyHold::Take(Callback<> action) { Push(this, owner_, std::move(action), false); }
void BackKeyHold::TakeForExit() { Push(this, owner_, nullptr, true); }
void BackKeyHold::GiveBack() { Remove(this); }

bool BackKeyHold::IsHeld() const { return std::ranges::find(claims, this, &Claim::hold) != claims.end(); }

BackKey::Answer BackKey::Top() {
  const Claim* top = TopClaim();
  if (!top) return Answer::None;
  return top->asksToExit ? Answer::Exit : Answer::Action;
}

bool BackKey::Run() {
  const Claim* top = TopClaim();
  if (!top || top->asksToExit || top->serial == ranSerial) return false;
  // Noted before the action runs: a claim taken or given back inside it resets this to 0, which a
  // later note would overwrite.
  ranSerial = top->serial;
  // The action may take or give back claims, which moves the one it came from.
  const Callback<> action = top->action;
  action();
  return true;
}

int BackKey::Count() { return static_cast<int>(claims.size()); }

}  // namespace velkars
