// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/key_repeat.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

namespace karvell {

// By default the X server repeats a held key as a release and a press with one
// timestamp. The toolkit marks such a pair as a repeat only when the press is
// already in its queue as it reads the release, which it often is not; the
// release then reads as real, and a held Space would click again and again.
// XKB's detectable auto-repeat leaves the releases out, per client.
void repeatHeldKeysAsPressesOnly()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr)
        return;
    Bool supported = False;
    XkbSetDetectableAutoRepeat(x11->display(), True, &supported);
}

} // namespace karvell
