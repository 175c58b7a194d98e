// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace karvell {

// What the desktop's settings say of its sounds, as an XSETTINGS manager
// (Xfce's xfsettingsd, GNOME's settings daemon, KDE's xsettingsd) publishes
// them; a setting no manager gives is left empty.
struct SoundSettings {
    std::optional<bool> eventSounds; // Net/EnableEventSounds
    std::optional<std::string> themeName; // Net/SoundThemeName
};

// Reads the sound settings out of the XSETTINGS manager's property, in its
// wire format. The property is another client's: a malformed one yields what
// it holds before the fault, never more.
SoundSettings parseSoundSettings(std::span<const std::uint8_t> property);

} // namespace karvell
