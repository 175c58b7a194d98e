// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/desktop_alert.h"

#include <canberra.h>
#include <dlfcn.h>
#include <string>

namespace karvell {
namespace {

// The theme's most specific name for a window system's bell first, then the
// plain bell that every freedesktop theme has; a sound server may find the
// first in no theme at all.
constexpr const char* bellEvents[] = {"bell-window-system", "bell"};

} // namespace

// libcanberra is opened only when the first alert sounds: where the desktop
// plays the X bell it is never needed, and linking it would load it and the
// sound libraries it brings into every start of the program. Once opened it
// stays for the life of the process, as a linked library would, with the
// sound server threads it runs.
struct DesktopAlert::Player {
    void* library = nullptr;
    ca_context* context = nullptr;
    decltype(&ca_context_play) playEvent = nullptr;
    decltype(&ca_context_cache) cache = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_change_props) changeProperties = nullptr;
    const char* event = nullptr;
    std::string theme;

    Player()
    {
        library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (library == nullptr)
            return;
        const auto create = reinterpret_cast<decltype(&ca_context_create)>(dlsym(library, "ca_context_create"));
        changeProperties
            = reinterpret_cast<decltype(&ca_context_change_props)>(dlsym(library, "ca_context_change_props"));
        playEvent = reinterpret_cast<decltype(&ca_context_play)>(dlsym(library, "ca_context_play"));
        cache = reinterpret_cast<decltype(&ca_context_cache)>(dlsym(library, "ca_context_cache"));
        destroy = reinterpret_cast<decltype(&ca_context_destroy)>(dlsym(library, "ca_context_destroy"));
        if (create == nullptr || changeProperties == nullptr || playEvent == nullptr || cache == nullptr
            || destroy == nullptr || create(&context) != CA_SUCCESS) {
            context = nullptr;
            return;
        }
        changeProperties(context, CA_PROP_APPLICATION_NAME, "Karvell", nullptr);
    }

    ~Player()
    {
        if (context != nullptr)
            destroy(context);
    }

    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    bool play(const std::string& themeName)
    {
        if (context == nullptr)
            return false;
        // The theme decides which of the bell's names it knows.
        if (themeName != theme) {
            theme = themeName;
            event = nullptr;
            changeProperties(
                context, CA_PROP_CANBERRA_XDG_THEME_NAME, theme.empty() ? "freedesktop" : theme.c_str(), nullptr);
        }
        if (event == nullptr)
            event = firstKnownEvent();
        // Played from the sound server's cache, where firstKnownEvent put it
        // (and put back should the server have dropped it): without the cache
        // control, libcanberra decodes the sound file anew at every win, some
        // 6.6 M instructions against 33 k.
        return event != nullptr
            && playEvent(context, 0, CA_PROP_EVENT_ID, event, CA_PROP_EVENT_DESCRIPTION, "A win",
                   CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr)
            == CA_SUCCESS;
    }

    // Playing is asynchronous: a sound the theme lacks is reported to no one
    // and simply not heard. Caching looks the sound up at once, and keeps it
    // in the sound server for every later win.
    const char* firstKnownEvent() const
    {
        for (const char* candidate : bellEvents)
            if (cache(context, CA_PROP_EVENT_ID, candidate, nullptr) == CA_SUCCESS)
                return candidate;
        return nullptr;
    }
};

DesktopAlert::DesktopAlert() = default;

DesktopAlert::~DesktopAlert() = default;

bool DesktopAlert::play(const std::string& themeName)
{
    if (!player_)
        player_ = std::make_unique<Player>();
    return player_->play(themeName);
}

} // namespace karvell
