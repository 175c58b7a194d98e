// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "window/accessibility.h"

#include "window/announcement.h"
#include "window/caption_label.h"
#include "window/child_list_notifier.h"
#include "window/form.h"
#include "window/picture_control.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

namespace karvell {
namespace {

// Read-only text: a screen reader may read it, but there is nothing to select
// or edit and no cursor to move.
class CaptionAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CaptionAccessible(CaptionLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name: {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? caption() : name;
        }
        case QAccessible::Value:
            return caption();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return caption().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(caption().size()); }

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    // On the screen, where a screen reader's review finds each character.
    QRect characterRect(int offset) const override
    {
        const QRectF box = label().characterBox(offset);
        return box.isEmpty() ? QRect() : QRect(label().mapToGlobal(box.topLeft().toPoint()), box.size().toSize());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        for (int offset = 0; offset < characterCount(); ++offset)
            if (characterRect(offset).contains(point))
                return offset;
        return -1;
    }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    const CaptionLabel& label() const { return *static_cast<const CaptionLabel*>(widget()); }
    QString caption() const { return label().text(); }
};

class PictureAccessible final : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit PictureAccessible(PictureControl* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString imageDescription() const override { return widget()->accessibleDescription(); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }
};

// Never drawn: it has no size, and screen readers meet it only as it shows.
// Its one child is the label of its words.
class SpokenLineAccessible final : public QAccessibleObject {
public:
    explicit SpokenLineAccessible(SpokenLine* line)
        : QAccessibleObject(line)
    {
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(&spokenLine().text()) : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr && child->object() == &spokenLine().text() ? 0 : -1;
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text) const override { return {}; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !spokenLine().isShown();
        return state;
    }

private:
    SpokenLine& spokenLine() const { return *static_cast<SpokenLine*>(object()); }
};

// The words of a spoken line. They stay shown after their line is hidden: a
// screen reader reads them when it comes to the line's event, which may be
// several lines late, and reads only shown labels.
class SpokenTextAccessible final : public QAccessibleObject {
public:
    explicit SpokenTextAccessible(SpokenText* text)
        : QAccessibleObject(text)
    {
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? spokenLine().line() : QString();
    }

    QAccessible::State state() const override { return {}; }

private:
    const SpokenLine& spokenLine() const { return *static_cast<const SpokenLine*>(object()->parent()); }
};

// The toolkit lists a window's hidden children too, merely marked invisible;
// a form lists only those a player can see.
class FormAccessible final : public QAccessibleWidget {
public:
    explicit FormAccessible(Form* form)
        : QAccessibleWidget(form, QAccessible::Window)
        , notifier_(new ChildListNotifier(*form))
    {
    }

    int childCount() const override { return static_cast<int>(shownControls().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QObjectList shown = shownControls();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr)
            return -1;
        return static_cast<int>(shownControls().indexOf(child->object()));
    }

private:
    // The controls, then the line being said to screen readers, if any.
    QObjectList shownControls() const
    {
        QObjectList shown;
        for (QWidget* control : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!control->isWindow() && control->isVisibleTo(widget()))
                shown.append(notifier_ == nullptr ? control : notifier_->shownAs(control));
        for (SpokenLine* line : widget()->findChildren<SpokenLine*>(Qt::FindDirectChildrenOnly))
            if (line->isShown())
                shown.append(line);
        return shown;
    }

    const QPointer<ChildListNotifier> notifier_;
};

QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1StringView(CaptionLabel::staticMetaObject.className()))
        return new CaptionAccessible(static_cast<CaptionLabel*>(object));
    if (className == QLatin1StringView(PictureControl::staticMetaObject.className()))
        return new PictureAccessible(static_cast<PictureControl*>(object));
    if (className == QLatin1StringView(SpokenLine::staticMetaObject.className()))
        return new SpokenLineAccessible(static_cast<SpokenLine*>(object));
    if (className == QLatin1StringView(SpokenText::staticMetaObject.className()))
        return new SpokenTextAccessible(static_cast<SpokenText*>(object));
    if (className == QLatin1StringView(Form::staticMetaObject.className()))
        return new FormAccessible(static_cast<Form*>(object));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // The toolkit keeps each factory only once.
    QAccessible::installFactory(makeInterface);
}

} // namespace karvell
