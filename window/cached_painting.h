#pragma once

#include <QColor>
#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace karvell {

// What a control paints the same way again and again (a button in one of its
// few states, a reel showing one of ten digits) is painted once and then
// copied: a copy costs a small fraction of shaping text or drawing gradients
// anew. The paintings are opaque, on the window's background, so that the
// window need not paint beneath them; controls never overlap one another.
// A widget keeps one cache, keyed by what changes between its paintings, and
// clears it whenever anything else that it paints with changes; a move to a
// screen of another pixel density shows in the device pixel ratio, which every
// look-up compares.
template <typename Key> class CachedPaintings {
public:
    template <typename Paint> const QPixmap& painting(const QWidget& widget, const Key& key, Paint paint)
    {
        const qreal ratio = widget.devicePixelRatioF();
        if (ratio != ratio_) {
            paintings_.clear();
            ratio_ = ratio;
        }
        auto found = paintings_.find(key);
        if (found != paintings_.end())
            return *found;

        QPixmap pixmap(widget.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        const QWidget& window = *widget.window();
        pixmap.fill(window.palette().color(window.backgroundRole()));
        {
            QPainter painter(&pixmap);
            // As a painter on the widget itself would start.
            painter.setFont(widget.font());
            painter.setPen(widget.palette().color(widget.foregroundRole()));
            painter.setBrush(widget.palette().brush(widget.backgroundRole()));
            paint(painter);
        }
        return *paintings_.insert(key, pixmap);
    }

    void clear() { paintings_.clear(); }

private:
    QHash<Key, QPixmap> paintings_;
    qreal ratio_ = 0;
};

// Whether the event changes how a control looks in every one of its states.
inline bool changesEveryPainting(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::Resize:
    case QEvent::ParentChange:
        return true;
    default:
        return false;
    }
}

} // namespace karvell
