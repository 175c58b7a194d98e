#include "window/form.h"

#include "window/control_builder.h"
#include "window/outer_size_keeper.h"
#include "window/qt_values.h"

#include <QAbstractButton>
#include <QIcon>
#include <QLabel>

#include <stdexcept>
#include <string>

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
    if (record_.background)
        fillBackground(*this, *record_.background);
    if (!record_.icon.empty())
        setWindowIcon(QIcon(toQString(record_.icon)));
    buildControls(layout.controls, *this);
}

QWidget& Form::control(std::string_view name) const
{
    auto* widget = findChild<QWidget*>(toQString(name), Qt::FindDirectChildrenOnly);
    if (widget == nullptr)
        throw std::invalid_argument("no control named " + std::string(name));
    return *widget;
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
    if (auto* label = qobject_cast<QLabel*>(&widget))
        label->setText(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(&widget))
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
    show();
}

} // namespace karvell
