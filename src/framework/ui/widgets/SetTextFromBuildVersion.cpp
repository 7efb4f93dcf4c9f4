/*
 * Writes the version once at start, so 1.2 reads "V 1.2"; the object must carry a Text.
 */
#include "framework/ui/widgets/SetTextFromBuildVersion.h"

#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"

namespace Framework::inline UI {

const Registered<SetTextFromBuildVersion> registered;

void SetTextFromBuildVersion::OnStart() {
    RequireComponent<Text>().SetText(fmt::format("V {}", Application::Version()));
}

}  // namespace Framework::inline UI
