// Carries what happens in the window into the input queue.
#pragma once

namespace Engine {

class InputState;

// Call once before each drawn frame.
void PumpWindowEvents(InputState& input);

}  // namespace Engine
