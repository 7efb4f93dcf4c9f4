// What the desktop keeps for all its programs: the clipboard and the user's languages.
#pragma once

#include <string>
#include <vector>

namespace Engine::Desktop {

// Both need a window: without one the clipboard is empty and takes nothing.
std::string ClipboardText();
bool SetClipboardText(const std::string& text);

// Lower-case codes such as "pt", the most wanted first.
std::vector<std::string> PreferredLanguages();

}  // namespace Engine::Desktop
