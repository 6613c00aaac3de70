/*
 * Checks how SDL events become the platform's own pointer, key, focus and quit signals. The tests
 * build SDL events by hand and pass them to the pump along with the window's metrics; the
 * fixture's handlers store whatever the platform then raises, so that both the content and the
 * number of signals can be compared. The pump remembers state between events, such as which
 * fingers are down, so the order of the calls within a test matters.
 */
#include "engine/platform/event_pump.h"

#include "engine/platform/platform.h"
#include "engine/platform/quit_signals.h"
#include "temp_folder.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace quorvane {
namespace {

class EventPumpTest : public ::testing::Test {
  protected:
    EventPumpTest() {
        _connections += platform.OnPointer.Connect([this](const PointerEvent& e) { pointers.push_back(e); });
        _connections += platform.OnKey.Connect([this](const KeyEvent& e) { keys.push_back(e); });
        _connections += platform.OnFocusChanged.Connect([this](bool focused) { focus.push_back(focused); });
        _connections += platform.OnQuit.Connect([this] { ++quits; });
    }

    // Motion and button events are different members of SDL's union, so the type decides which one
    // is filled.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x, event.motion.y = y, event.motion.which = which;
        } else {
            event.button.x = x, event.button.y = y, event.button.which = which,
            event.button.button = SDL_BUTTON_LEFT;
        }
        return event;
    }
    // SDL gives touch positions as fractions of the window from 0 to 1, unlike the mouse's window
    // coordinates.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id, event.tfinger.x = x, event.tfinger.y = y;
        return event;
    }
    static SDL_Event WindowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        return event;
    }

    TempFolder folder;
    Platform platform{{folder.Path(), true, false, 1, false}};
    EventPump pump{platform};
    // A dense screen: 2 pixels a point.
    WindowMetrics metrics{{540, 960}, {1080, 1920}};
    std::vector<PointerEvent> pointers;
    std::vector<KeyEvent> keys;
    std::vector<bool> focus;
    int quits = 0;

  private:
    // Declared last and so destroyed first, while the platform and the vectors its handlers write
    // to still exist.
    Connections _connections;
};

TEST_F(EventPumpTest, TheMouseIsFingerZeroInWindowPixels) {
    pump.Handle(Mouse(SDL_MOUSEMOTION, 5, 5), metrics);  // hovering is not a pointer
    pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200), metrics);
    pump.Handle(Mouse(SDL_MOUSEMOTION, 110, 220), metrics);
    // SDL can also report a touch as a mouse event, marked by this id. Passing it on would count
    // the touch twice and, here, end the real mouse press early.
    pump.Handle(Mouse(SDL_MOUSEBUTTONUP, 120, 240, SDL_TOUCH_MOUSEID), metrics);  // made up from a touch
    pump.Handle(Mouse(SDL_MOUSEBUTTONUP, 120, 240), metrics);
    // Down, move and up remain of five events. Positions are doubled from points to pixels: 100,
    // 200 becomes 200, 400.
    ASSERT_EQ(pointers.size(), 3u);
    EXPECT_EQ(pointers[0].phase, PointerPhase::Down);
    EXPECT_EQ(pointers[0].position, glm::vec2(200, 400));
    EXPECT_EQ(pointers[1].phase, PointerPhase::Move);
    EXPECT_EQ(pointers[2].phase, PointerPhase::Up);
    EXPECT_EQ(pointers[2].position, glm::vec2(240, 480));
    for (const auto& pointer : pointers)
        EXPECT_EQ(pointer.finger, 0);

    // A tool that shows what the mouse passes over hears it between presses too.
    platform.SetHoverDelivered(true);
    pump.Handle(Mouse(SDL_MOUSEMOTION, 5, 5), metrics);
    ASSERT_EQ(pointers.size(), 4u);
    EXPECT_EQ(pointers[3].phase, PointerPhase::Move);
    EXPECT_EQ(pointers[3].position, glm::vec2(10, 10));
}

TEST_F(EventPumpTest, TouchesAreNumberedFromOneAndNumbersAreReused) {
    pump.Handle(Finger(SDL_FINGERDOWN, 901, 0.5f, 0.25f), metrics);
    pump.Handle(Finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f), metrics);
    pump.Handle(Finger(SDL_FINGERUP, 901, 0.5f, 0.5f), metrics);
    // Lifting finger 901 freed number 1 while 77 still holds 2, so this new touch gets 1 again.
    pump.Handle(Finger(SDL_FINGERDOWN, 5, 0.0f, 1.0f), metrics);
    pump.Handle(Finger(SDL_FINGERMOTION, 12345, 0.3f, 0.3f), metrics);  // began before we listened
    ASSERT_EQ(pointers.size(), 4u);
    EXPECT_EQ(pointers[0].finger, 1);
    // The fractions are scaled by the pixel size: 0.5 of 1080 is 540 and 0.25 of 1920 is 480.
    EXPECT_EQ(pointers[0].position, glm::vec2(540, 480));
    EXPECT_EQ(pointers[1].finger, 2);
    EXPECT_EQ(pointers[2].finger, 1);
    EXPECT_EQ(pointers[2].phase, PointerPhase::Up);
    EXPECT_EQ(pointers[3].finger, 1) << "the lowest free number";
    EXPECT_EQ(pointers[3].position, glm::vec2(0, 1920));
}

TEST_F(EventPumpTest, KeysFocusAndQuit) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F1;
    pump.Handle(key, metrics);
    // A held key repeats its down event; the repeat is dropped, which leaves one down and one up.
    key.key.repeat = 1;
    pump.Handle(key, metrics);
    key.type = SDL_KEYUP;
    key.key.repeat = 0;
    pump.Handle(key, metrics);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].name, "F1");
    EXPECT_TRUE(keys[0].down);
    EXPECT_FALSE(keys[1].down);

    pump.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), metrics);
    // Losing focus twice raises one signal, since only a change is reported.
    pump.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), metrics);
    pump.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), metrics);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    pump.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED), metrics);
    EXPECT_TRUE(platform.IsMinimised());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    pump.Handle(quit, metrics);
    // A window that closes can bring both events, yet listeners must hear a single quit.
    pump.Handle(WindowEvent(SDL_WINDOWEVENT_CLOSE), metrics);
    EXPECT_EQ(quits, 1);
}

TEST_F(EventPumpTest, ATerminationSignalBecomesAQuitOnTheNextPoll) {
    // The signal merely leaves a request behind. Listeners run from Poll, in ordinary code,
    // because very little may be done within a signal handler.
    RaiseQuitSignalForTest();
    EXPECT_EQ(quits, 0) << "not from inside the signal handler";
    platform.Poll();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(platform.IsQuitRequested());
}

}  // namespace
}  // namespace quorvane
