// What the desktop keeps for all its programs: the clipboard, the user's languages and the browser.
#pragma once

#include <string>
#include <vector>

namespace Engine::Desktop {

// Both need a window: without one the clipboard is empty and takes nothing.
std::string ClipboardText();
bool SetClipboardText(const std::string& text);

// Lower-case codes such as "pt", the most wanted first.
std::vector<std::string> PreferredLanguages();

// The address goes to the desktop's opener as one argument, through no shell.
bool OpenInBrowser(const std::string& url);

}  // namespace Engine::Desktop
