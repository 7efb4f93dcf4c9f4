// The layers above the engine are written in its vocabulary, and the game in the framework's too, without prefixes.
#pragma once

namespace Engine {}

namespace Services {
using namespace Engine;
}

namespace Framework {
using namespace Engine;
}

namespace ZurazUdez {
using namespace Engine;
using namespace Framework;
}  // namespace ZurazUdez
