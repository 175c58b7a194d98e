// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "window/window_icon.h"

#include "window/qt_values.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <map>
#include <memory>
#include <utility>

namespace karvell {
namespace {

// The toolkit's own SVG icon engine is not enough here: it renders the
// drawing even at 32 x 32, where the icon file has an image drawn for that
// size, and lists no sizes, so the window system is not told of the file's
// image either (the window and scale tests show both). This engine gives the
// file's images at their sizes and the drawing at every other.
// A window icon is only ever shown in its normal look, so the drawing is
// rendered the same for every mode and state.
class DrawnIconEngine final : public QIconEngine {
public:
    DrawnIconEngine(QIcon bitmaps, const QString& drawingPath)
        : bitmaps_(std::move(bitmaps))
        , drawingPath_(drawingPath)
        , drawing_(std::make_unique<QSvgRenderer>(drawingPath))
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (bitmaps_.availableSizes(mode, state).contains(size))
            return bitmaps_.pixmap(size, 1.0, mode, state);
        auto cached = rendered_.find(std::pair(size.width(), size.height()));
        if (cached != rendered_.end())
            return cached->second;
        QPixmap drawn = draw(size);
        rendered_.emplace(std::pair(size.width(), size.height()), drawn);
        return drawn;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap shown = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), shown);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (bitmaps_.availableSizes(mode, state).contains(size))
            return size;
        return fitted(size);
    }

    // The icon file's sizes and the larger sizes that screens of higher pixel
    // density ask for, so that a window manager picking from the list finds
    // them drawn from vectors. The window system is handed every size on the
    // list when the icon is set, so the list stays short.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes = bitmaps_.availableSizes(mode, state);
        for (const int side : {48, 64, 128})
            if (!sizes.contains(QSize(side, side)))
                sizes.append(QSize(side, side));
        return sizes;
    }

    bool isNull() override { return bitmaps_.isNull() && !drawing_->isValid(); }

    QIconEngine* clone() const override { return new DrawnIconEngine(bitmaps_, drawingPath_); }

    QString key() const override { return QStringLiteral("karvell-drawn"); }

private:
    QSize fitted(const QSize& size) const
    {
        return QSizeF(drawing_->defaultSize()).scaled(QSizeF(size), Qt::KeepAspectRatio).toSize();
    }

    QPixmap draw(const QSize& size) const
    {
        QPixmap drawn(fitted(size));
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        drawing_->render(&painter);
        return drawn;
    }

    QIcon bitmaps_;
    QString drawingPath_;
    std::unique_ptr<QSvgRenderer> drawing_;
    std::map<std::pair<int, int>, QPixmap> rendered_;
};

} // namespace

QIcon iconOfWindow(const WindowRecord& record)
{
    QIcon bitmaps(toQString(record.icon));
    if (record.iconDrawing.empty())
        return bitmaps;
    return QIcon(new DrawnIconEngine(std::move(bitmaps), toQString(record.iconDrawing)));
}

} // namespace karvell
