// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include "desktop/xsettings.h"

#include <QObject>

class QDBusPendingCallWatcher;
class QDBusVariant;

namespace karvell {

// The player's sound settings as the desktop portal publishes them, for a
// native Wayland client, which has no XSETTINGS to read: GNOME's event sounds
// and sound theme (namespace "org.gnome.desktop.sound"). Asked for once,
// without waiting, then kept as the portal announces each change. Empty
// where no portal answers, or none carries the namespace.
class PortalSoundSettings final : public QObject {
    Q_OBJECT

public:
    PortalSoundSettings();

    [[nodiscard]] const SoundSettings& settings() const { return settings_; }

signals:
    // The portal answered, or announced a change of the namespace's.
    void changed();

private:
    Q_SLOT void settingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);
    void readAll(QDBusPendingCallWatcher* reply);
    void take(const QString& key, const QVariant& value);

    SoundSettings settings_;
};

} // namespace karvell
