// karvell as it starts, ending the moment its first frame has gone to the X
// server, so that a run measures start-up to first frame and nothing after.

#include "app/run_game.h"
#include "window/form.h"
#include "window/karvell_layout.h"

#include <QEvent>
#include <QTimer>

#include <unistd.h>

namespace {

// Not the window's own after-first-frame hook: the actions queued there before
// this one (the icon) would run first and count towards the start-up.
class FirstFrameWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The window's first paint is flushed to the server before control
        // returns to the event loop; the zero timer fires just after that.
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] { _exit(0); });
        }
        return false;
    }

private:
    bool seen_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    return karvell::runGame(argc, argv, karvell::karvellLayout(),
        [](karvell::Form& form) { form.installEventFilter(new FirstFrameWatch(&form)); });
}
