// Works the means of reuse into a YAML file of any kind: `use`, `with`, `params`, `override`, `each` and `if`.
// docs/content.md describes them.
#pragma once

#include "engine/core/Node.h"

namespace Engine {

// `extension` is the file's kind, which its `use`s look for first.
Node Expand(const std::string& path, std::string_view extension);

}  // namespace Engine
