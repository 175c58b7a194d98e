// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

class QWidget;

namespace karvell {

class Showing;

// Works around the accessibility bridge telling no show or hide (every Qt 6);
// without it *_screen_reader_test and accessibility_test fail.
// Tells screen readers that a control joined or left its window's children as
// it was shown or hidden. On its own the toolkit reports only a change of the
// control's state, which would leave a screen reader's copy of the list stale.
// A control that comes back is a new object to them: the toolkit tells them
// only that it is showing again, never that it is visible again, so a reader
// that once read it hidden would go on taking it for invisible. So each
// showing is an object of its own. The objects of past showings are kept for a
// while, not deleted under a reader that may still ask about them.
// The window's own reader view may be made before its controls are (the
// toolkit asks for it as the window gets its title, when a screen reader is
// already running), so controls added later are watched as they come.
class ChildListNotifier final : public QObject {
public:
    explicit ChildListNotifier(QWidget& window);

    // What stands for the control among the window's children.
    QObject* shownAs(QWidget* control) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void endShowing(QWidget* control);

    QSet<QWidget*> everHidden_;
    QHash<QWidget*, Showing*> showings_;
    QList<Showing*> pastShowings_;
};

} // namespace karvell
