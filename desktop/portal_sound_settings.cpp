// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/portal_sound_settings.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace karvell {
namespace {

constexpr auto portalService = "org.freedesktop.portal.Desktop";
constexpr auto portalPath = "/org/freedesktop/portal/desktop";
constexpr auto settingsInterface = "org.freedesktop.portal.Settings";
constexpr auto soundNamespace = "org.gnome.desktop.sound";

QString latin1(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

PortalSoundSettings::PortalSoundSettings()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // The bus finds the slot's argument types by their names, and a type's
    // name is known only once registered: unregistered, the subscription
    // fails in a process that has not yet met a variant on the bus.
    qRegisterMetaType<QDBusVariant>();
    // Listening before asking: a change between the answer and the
    // subscription would otherwise be lost.
    bus.connect(latin1(portalService), latin1(portalPath), latin1(settingsInterface), QStringLiteral("SettingChanged"),
        this, SLOT(settingChanged(QString, QString, QDBusVariant)));
    QDBusMessage call = QDBusMessage::createMethodCall(
        latin1(portalService), latin1(portalPath), latin1(settingsInterface), QStringLiteral("ReadAll"));
    call << QStringList{latin1(soundNamespace)};
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &PortalSoundSettings::readAll);
}

// The answer is a{sa{sv}}: each namespace asked for that the portal has, with
// its keys and values. An error (no portal, no such interface) leaves the
// settings empty.
void PortalSoundSettings::readAll(QDBusPendingCallWatcher* reply)
{
    reply->deleteLater();
    const QDBusMessage answer = reply->reply();
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().size() != 1
        || !answer.arguments().constFirst().canConvert<QDBusArgument>())
        return;
    const auto namespaces = answer.arguments().constFirst().value<QDBusArgument>();
    if (namespaces.currentSignature() != QLatin1StringView("a{sa{sv}}"))
        return;
    namespaces.beginMap();
    while (!namespaces.atEnd()) {
        QString nameSpace;
        QVariantMap values;
        namespaces.beginMapEntry();
        namespaces >> nameSpace >> values;
        namespaces.endMapEntry();
        if (nameSpace != latin1(soundNamespace))
            continue;
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            take(value.key(), value.value());
    }
    namespaces.endMap();
    emit changed();
}

void PortalSoundSettings::settingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value)
{
    if (nameSpace != latin1(soundNamespace))
        return;
    take(key, value.variant());
    emit changed();
}

// A value of another type than the setting's is not the setting: ignored.
void PortalSoundSettings::take(const QString& key, const QVariant& value)
{
    if (key == QLatin1StringView("event-sounds") && value.typeId() == QMetaType::Bool)
        settings_.eventSounds = value.toBool();
    else if (key == QLatin1StringView("theme-name") && value.typeId() == QMetaType::QString)
        settings_.themeName = value.toString().toStdString();
}

} // namespace karvell
