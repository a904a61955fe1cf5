/*
 * Finds the node that a press belongs to and registers the trigger's signals by event name; since
 * the search asks enabled handlers whether they want the pointer, a trigger without listeners lets
 * presses pass on to its ancestors.
 */
#include "engine/ui/Pointer.h"

#include "engine/scene/TemplateRegistry.h"

namespace velkars {
namespace {

const auto kEventTrigger = RegisterComponent<EventTrigger>("EventTrigger")
                               .Event("down", &EventTrigger::Down)
                               .Event("up", &EventTrigger::Up)
                               .Event("click", &EventTrigger::Clicked)
                               .Event("hold", &EventTrigger::Held)
                               .Event("enter", &EventTrigger::Entered)
                               .Event("exit", &EventTrigger::Exited)
                               .Event("begin-drag", &EventTrigger::DragBegan)
                               .Event("drag", &EventTrigger::Dragged)
                               .Event("end-drag", &EventTrigger::DragEnded)
                               .Event("drop", &EventTrigger::Dropped);

bool TakesPresses(Component* component) {
  const auto* handler = dynamic_cast<PointerHandler*>(component);
  return handler && component->IsEnabled() && handler->WantsPointer();
}

}  // namespace

bool HandlesPointer(const Node& node) {
  return std::ranges::any_of(node.Components(), [](Component* component) {
    const auto* drag = dynamic_cast<DragHandler*>(component);
    return TakesPresses(component) || (drag && component->IsEnabled() && drag->WantsDrag());
  });
}

// Climbs from the hit node to the first one that takes presses, or to null past the root. A node
// that wants drags alone is passed over, though HandlesPointer counts it.
Node* PressTargetOf(Node* hit) {
  while (hit && std::ranges::none_of(hit->Components(), TakesPresses)) hit = hit->Parent();
  return hit;
}

bool EventTrigger::WantsPointer() const {
  return std::ranges::any_of(std::array{&Down, &Up, &Clicked, &Held, &Entered, &Exited},
                             [](const auto* signal) { return !signal->IsEmpty(); });
}

// A hold that somebody listens to rules out the click on release; with no listener the click stays
// possible.
void EventTrigger::OnPointerHold(PointerEvent& event) {
  if (Held.IsEmpty()) return;
  event.eligibleForClick = false;
  Held(event);
}

}  // namespace velkars
