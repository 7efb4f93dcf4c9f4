/*
 * Registers the component, whose whole behaviour is inline in its header.
 */
#include "framework/ui/widgets/IgnoreUiRaycastWhenInactive.h"

namespace Framework::inline UI {

const Registered<IgnoreUiRaycastWhenInactive> registered;

}  // namespace Framework::inline UI
