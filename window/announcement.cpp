// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "window/announcement.h"

#include <QAccessible>
#include <QWidget>
#include <QtGlobal>

#include <utility>

namespace karvell {
namespace {

void tell(QObject* object, QAccessible::Event change)
{
    QAccessibleEvent event(object, change);
    QAccessible::updateAccessibility(&event);
}

} // namespace

SpokenLine::SpokenLine(QWidget& window, QString line)
    : QObject(&window)
    , line_(std::move(line))
{
    tell(this, QAccessible::ObjectCreated);
    tell(&text_, QAccessible::ObjectCreated);
    tell(this, QAccessible::ObjectShow);
}

SpokenLine::~SpokenLine()
{
    hide();
}

void SpokenLine::hide()
{
    if (!shown_)
        return;
    shown_ = false;
    tell(this, QAccessible::ObjectHide);
    tell(&text_, QAccessible::ObjectDestroyed);
    tell(this, QAccessible::ObjectDestroyed);
}

Announcement::Announcement(QWidget& window)
    : window_(window)
{
}

void Announcement::say(const QString& line)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(&window_, line);
    QAccessible::updateAccessibility(&announcement);
#else
    if (lines_[newest_] != nullptr)
        lines_[newest_]->hide();
    newest_ = (newest_ + 1) % lines_.size();
    delete lines_[newest_];
    lines_[newest_] = new SpokenLine(window_, line);
#endif
}

} // namespace karvell
