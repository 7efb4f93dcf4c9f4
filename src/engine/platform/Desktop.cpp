/*
 * Passes desktop requests on to SDL, copies the memory that it hands out into standard types
 * before freeing it, and turns its zero for success into true.
 */
#include "engine/platform/Desktop.h"

#include <SDL.h>

#include <memory>

namespace Engine::Desktop {
namespace {

template <class T>
using Owned = std::unique_ptr<T, decltype(&SDL_free)>;

}  // namespace

std::string ClipboardText() {
    const Owned<char> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

bool SetClipboardText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::vector<std::string> PreferredLanguages() {
    const Owned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    std::vector<std::string> languages;
    // The array ends at an entry without a language, and is null when SDL has nothing to report.
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        languages.emplace_back(locale->language);
    }
    return languages;
}

bool OpenInBrowser(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace Engine::Desktop
