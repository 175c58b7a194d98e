// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/wayland_frame_shadow.h"

#include <cstddef>
#include <link.h>
#include <string_view>

namespace karvell {
namespace {

// Qt 6.8 brought an Adwaita-like title bar, which the toolkit picks under
// GNOME. It pads the window with a 10 px shadow on every side and reports the
// shadow as part of its frame; the toolkit offers no public way to ask for it.
// The plain title bar of earlier releases draws none.
constexpr int adwaitaShadowWidth = 10;

// The toolkit loads only the title bar it uses, as a plugin of its own.
bool adwaitaTitleBarLoaded()
{
    const auto isAdwaitaPlugin = [](dl_phdr_info* info, std::size_t, void*) -> int {
        const std::string_view name = info->dlpi_name != nullptr ? info->dlpi_name : "";
        return name.find("/wayland-decoration-client/libadwaita.so") != std::string_view::npos ? 1 : 0;
    };
    return dl_iterate_phdr(isAdwaitaPlugin, nullptr) != 0;
}

} // namespace

QMargins toolkitFrameShadow()
{
    if (!adwaitaTitleBarLoaded())
        return {};
    return {adwaitaShadowWidth, adwaitaShadowWidth, adwaitaShadowWidth, adwaitaShadowWidth};
}

} // namespace karvell
