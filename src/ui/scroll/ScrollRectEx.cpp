/*
 * Registers the component and binds inertiaMaxTime, which its constructor presets to 0.5.
 */
#include "ui/scroll/ScrollRectEx.h"

#include "engine/scene/Binder.h"

namespace velkars {

REGISTER_COMPONENT(ScrollRectEx);

void ScrollRectEx::Bind(Binder& bind) { BIND(bind, inertiaMaxTime); }

}  // namespace velkars
