#include "support/TemporaryHome.h"
#include "support/WindowRig.h"

#include <gtest/gtest.h>

// Last, for Xlib's macros.
#include "support/DesktopDrag.h"

namespace quarvel::test
{

struct DragFromAnotherProgram : testing::Test, WindowRig
{
};

TEST_F (DragFromAnotherProgram, IsAnsweredWhenItCameInWhileTheWindowWaitedForTheXServer)
{
    auto& peer = *window().getPeer();
    DesktopDrag drag (reinterpret_cast<unsigned long> (peer.getNativeHandle()), home().getChildFile ("Kick.wav"),
                      false);

    // Before each repaint JUCE asks the X server whether the window is minimised, and takes in, on the way, what the
    // server has for it by then; nothing more comes in while the drag waits for its answer.
    EXPECT_TRUE (drag.moveTo ({ 40, 40 }, [&] { EXPECT_FALSE (peer.isMinimised()); }));
}

} // namespace quarvel::test
