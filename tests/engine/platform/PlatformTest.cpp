/*
 * Checks how the view is fitted into a window and which addresses may be opened.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

namespace Thalor {
namespace {

using Platform = EngineTest;

TEST_F(Platform, TheViewStaysSixteenByNineInAnyWindow)
{
    Screen::ResizeWindow(1600, 1200);
    EXPECT_EQ(Screen::Viewport(), (Rect{0, 150, 1600, 900}));
    Screen::ResizeWindow(2000, 720);
    EXPECT_EQ(Screen::Viewport(), (Rect{360, 0, 1280, 720}));
    // The size is that of the view, not of the 2000 wide window around it.
    EXPECT_EQ(Screen::Size(), Vector2(1280, 720));
}

TEST_F(Platform, OnlyWebAddressesAreOpened)
{
    EXPECT_TRUE(Device::OpenUrl("https://example.org/?a=1;b"));
    // Covers files, options, paths, nothing at all and a broken line.
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", "", "http://a\nb"})
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
}

}  // namespace
}  // namespace Thalor
