// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <cstddef>

class QWidget;

namespace karvell {

// The words of a spoken line, as a label inside its notification: screen
// readers braille a notification, and keep it in their history, by the
// labels it holds.
class SpokenText final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
};

// Works around a toolkit without announcements (Qt before 6.8, with Orca 43);
// without it *_orca_test fails on Debian 12.
// One line said to screen readers: a notification of the window, without size
// or pixels, that they speak as it shows. Its words are those of the one
// label it holds; the notification itself has no name, so that they are
// said once.
class SpokenLine final : public QObject {
    Q_OBJECT

public:
    SpokenLine(QWidget& window, QString line);
    ~SpokenLine() override;

    SpokenLine(const SpokenLine&) = delete;
    SpokenLine& operator=(const SpokenLine&) = delete;

    QString line() const { return line_; }
    bool isShown() const { return shown_; }
    SpokenText& text() { return text_; }

    void hide();

private:
    const QString line_;
    SpokenText text_{this};
    bool shown_ = true;
};

// Says lines to screen readers without showing anything in the window: with
// the toolkit's announcement where it has one (Qt 6.8), else as spoken lines.
// Whether a screen reader listens is the caller's to ask.
class Announcement {
public:
    explicit Announcement(QWidget& window);

    void say(const QString& line);

private:
    QWidget& window_;
    // Spoken lines stand in only for a toolkit without announcements.
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // A screen reader reads a line's words when it comes to the line's event,
    // which may be several lines late, and keeps the words it read for good.
    // So each line gets a notification of its own, and the last few are kept.
    std::array<SpokenLine*, 16> lines_{};
    std::size_t newest_ = 0;
#endif
};

} // namespace karvell
