// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "window/form.h"

#include "desktop/outer_size_keeper.h"
#include "window/caption_label.h"
#include "window/control_builder.h"
#include "window/fonts.h"
#include "window/qt_values.h"

#include <QAbstractButton>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPixmapCache>
#include <QResource>
#include <QtMath>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace karvell {
namespace {

// A folder of the compiled-in resources, listed from the resource tree
// itself: a directory iterator goes the long way, through the file engines,
// for the same names.
class ResourceFolder : public QResource {
public:
    using QResource::children;
    using QResource::QResource;
};

// Every image of the icon's folder, each at the size it was made for: square,
// in the toolkit's premultiplied 32-bit pixels, the side given by the size of
// the data. The window system is handed all of them when the icon is set.
QIcon iconFromFolder(std::string_view folder)
{
    QIcon icon;
    const QString path = toQString(folder);
    for (const QString& name : ResourceFolder(path).children()) {
        const QByteArray pixels = QResource(path + u'/' + name).uncompressedData();
        const int side = qFloor(std::sqrt(pixels.size() / 4));
        if (side == 0 || qsizetype(side) * side * 4 != pixels.size())
            continue;
        const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), side, side, qsizetype(side) * 4,
            QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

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
    // The controls keep their own paintings (cached_painting.h); the style's
    // cache of its bevels would only hold second copies of them.
    QPixmapCache::setCacheLimit(0);
    if (record_.background)
        fillBackground(*this, *record_.background);
    buildControls(layout.controls, *this);
}

QWidget& Form::control(std::string_view name) const
{
    auto* found = findChild<QWidget*>(toQString(name), Qt::FindDirectChildrenOnly);
    if (found == nullptr)
        throw std::invalid_argument("no control named " + std::string(name));
    return *found;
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
    if (auto* label = qobject_cast<CaptionLabel*>(&widget))
        label->setCaption(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        button->setText(caption);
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
    const QRect outer = pixelRect(record_.box);
    keepOuterPlaceAndSize(*this, outer, record_.frame == Frame::FixedSingle);
    // Set before the window is mapped, so that the window manager never shows
    // the toolkit's generic icon in its place.
    if (!record_.icon.empty())
        setWindowIcon(iconFromFolder(record_.icon));
    show();
}

} // namespace karvell
