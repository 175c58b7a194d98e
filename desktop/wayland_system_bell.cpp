// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/wayland_system_bell.h"

#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <wayland-client-core.h>

namespace karvell {
namespace {

// Works around Wayland releases without the protocol's description (Debian
// 12); without it the build fails there.
// The protocol's one interface, as its XML describes it; the Wayland
// releases that ship the XML are newer than some this program builds on.
constexpr std::uint32_t bellDestroy = 0;
constexpr std::uint32_t bellRing = 1;
constexpr std::uint32_t registryBind = 0;
constexpr std::uint32_t displayGetRegistry = 1;
constexpr const char* bellInterfaceName = "xdg_system_bell_v1";

// wl_registry's events, in their order.
struct RegistryListener {
    void (*global)(void* data, wl_proxy* registry, std::uint32_t name, const char* interface, std::uint32_t version);
    void (*globalRemove)(void* data, wl_proxy* registry, std::uint32_t name);
};

} // namespace

// The bell rings on a connection of the program's own to the compositor,
// opened at the first win: the toolkit keeps its own to itself. libwayland's
// client library is opened then too, so that no start on X11 loads it.
struct WaylandSystemBell::Connection {
    void* library = nullptr;
    wl_display* display = nullptr;
    wl_proxy* bell = nullptr;
    std::uint32_t bellName = 0;
    decltype(&wl_proxy_marshal_flags) marshal = nullptr;
    decltype(&wl_display_flush) flush = nullptr;
    const wl_interface* surfaceInterface = nullptr;
    const wl_interface* surfaceTypes[1] = {nullptr};
    wl_message bellRequests[2] = {};
    wl_interface bellInterface = {};
    RegistryListener listener = {
        .global =
            [](void* data, wl_proxy*, std::uint32_t name, const char* interface, std::uint32_t) {
                if (std::strcmp(interface, bellInterfaceName) == 0)
                    static_cast<Connection*>(data)->bellName = name;
            },
        .globalRemove = [](void*, wl_proxy*, std::uint32_t) {},
    };

    Connection()
    {
        library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (library == nullptr)
            return;
        const auto connect = function<decltype(&wl_display_connect)>("wl_display_connect");
        const auto roundtrip = function<decltype(&wl_display_roundtrip)>("wl_display_roundtrip");
        const auto addListener = function<decltype(&wl_proxy_add_listener)>("wl_proxy_add_listener");
        const auto destroyProxy = function<decltype(&wl_proxy_destroy)>("wl_proxy_destroy");
        marshal = function<decltype(&wl_proxy_marshal_flags)>("wl_proxy_marshal_flags");
        flush = function<decltype(&wl_display_flush)>("wl_display_flush");
        const auto* registryInterface = static_cast<const wl_interface*>(dlsym(library, "wl_registry_interface"));
        surfaceInterface = static_cast<const wl_interface*>(dlsym(library, "wl_surface_interface"));
        if (connect == nullptr || roundtrip == nullptr || addListener == nullptr || destroyProxy == nullptr
            || marshal == nullptr || flush == nullptr || registryInterface == nullptr || surfaceInterface == nullptr)
            return;
        surfaceTypes[0] = surfaceInterface;
        bellRequests[0] = {.name = "destroy", .signature = "", .types = nullptr};
        bellRequests[1] = {.name = "ring", .signature = "?o", .types = surfaceTypes};
        bellInterface = {.name = bellInterfaceName,
            .version = 1,
            .method_count = 2,
            .methods = bellRequests,
            .event_count = 0,
            .events = nullptr};

        display = connect(nullptr);
        if (display == nullptr)
            return;
        auto* registry
            = marshal(reinterpret_cast<wl_proxy*>(display), displayGetRegistry, registryInterface, 1, 0, nullptr);
        if (registry == nullptr)
            return;
        addListener(registry, reinterpret_cast<void (**)()>(&listener), this);
        if (roundtrip(display) >= 0 && bellName != 0)
            bell = marshal(registry, registryBind, &bellInterface, 1, 0, bellName, bellInterfaceName, 1, nullptr);
        destroyProxy(registry);
    }

    ~Connection()
    {
        if (bell != nullptr)
            marshal(bell, bellDestroy, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
        if (display != nullptr)
            function<decltype(&wl_display_disconnect)>("wl_display_disconnect")(display);
    }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    template <typename Function> Function function(const char* name) const
    {
        return reinterpret_cast<Function>(dlsym(library, name));
    }

    void ring() const
    {
        if (bell == nullptr)
            return;
        marshal(bell, bellRing, nullptr, 1, 0, nullptr);
        flush(display);
    }
};

WaylandSystemBell::WaylandSystemBell() = default;

WaylandSystemBell::~WaylandSystemBell() = default;

bool WaylandSystemBell::offered()
{
    if (!connection_)
        connection_ = std::make_unique<Connection>();
    return connection_->bell != nullptr;
}

void WaylandSystemBell::ring()
{
    if (offered())
        connection_->ring();
}

} // namespace karvell
