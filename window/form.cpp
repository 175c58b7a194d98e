// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "window/form.h"

#include "window/control_builder.h"
#include "window/fonts.h"
#include "window/outer_size_keeper.h"
#include "window/qt_values.h"
#include "window/window_icon.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QIcon>
#include <QLabel>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace karvell {
namespace {

Qt::WindowFlags frameFlags(const WindowRecord& record)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
    if (record.minimiseButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (record.maximiseButton)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

} // namespace

Form::Form(const Layout& layout)
    : record_(layout.window)
{
    setObjectName(toQString(record_.name));
    setWindowTitle(toQString(record_.caption));
    setWindowFlags(frameFlags(record_));
    setFont(windowFont());
    if (record_.background)
        fillBackground(*this, *record_.background);
    controls_ = buildControls(layout.controls, *this);
}

QWidget& Form::control(std::string_view name) const
{
    const auto found = std::ranges::find(controls_, name, &NamedControls::value_type::first);
    if (found == controls_.end())
        throw std::invalid_argument("no control named " + std::string(name));
    return *found->second;
}

QString Form::caption(std::string_view name) const
{
    QWidget& widget = control(name);
    if (auto* label = qobject_cast<QLabel*>(&widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        return button->text();
    return {};
}

void Form::setCaption(std::string_view name, const QString& caption)
{
    QWidget& widget = control(name);
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        const QString before = label->text();
        label->setText(caption);
        // The toolkit tells screen readers of a label's new text only while
        // the label has no name of its own; the reels are named for their
        // places, so their new digits are told here.
        if (QAccessible::isActive() && before != caption) {
            QAccessibleTextUpdateEvent update(label, 0, before, caption);
            QAccessible::updateAccessibility(&update);
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        button->setText(caption);
}

void Form::setControlVisible(std::string_view name, bool visible)
{
    control(name).setVisible(visible);
}

void Form::onLoad(Handler handler)
{
    loadHandlers_.push_back(std::move(handler));
}

void Form::onClick(std::string_view buttonName, Handler handler)
{
    auto* button = qobject_cast<QAbstractButton*>(&control(buttonName));
    if (button == nullptr)
        throw std::invalid_argument(std::string(buttonName) + " is not a button");
    connect(button, &QAbstractButton::clicked, this, std::move(handler));
}

void Form::loadAndShow()
{
    for (const Handler& handler : loadHandlers_)
        handler();
    const QPoint place(pixelsFromTwips(record_.left), pixelsFromTwips(record_.top));
    const QSize outerSize(pixelsFromTwips(record_.width), pixelsFromTwips(record_.height));
    keepOuterSize(*this, outerSize, record_.frame == Frame::FixedSingle);
    move(place);
    // Set before the window is mapped, so that the window manager never shows
    // the toolkit's generic icon in its place.
    if (!record_.icon.empty())
        setWindowIcon(iconOfWindow(record_));
    show();
}

} // namespace karvell
