#pragma once

#include "engine/ui/Widget.h"
#include "game/menus/MyBaseLayer.h"
#include "game/playerdata/CalendarDate.h"

namespace eng {
class Button;
}

// The seven-day sign-in calendar ("DailyLayer/DailyLayer.csb"): the seven days with a
// tick on each one signed this week, today's open day pulsing, and one confirm button that
// takes today's reward (SignInWeek has the rules) and closes the popup, also when there
// was nothing to take. Named "DailyLayer"; the map adds it at z-order 100.
class DailyLayer : public MyBaseLayer {
public:
    using TouchType = eng::Widget::TouchEventType;
    static constexpr const char* LAYOUT_FILE = "DailyLayer/DailyLayer.csb";

    // Null (the layout reader logs why) when the layout cannot be loaded.
    static DailyLayer* create();
    bool init() override;

    void closeCallback(eng::Ref* sender, TouchType type);
    void signCallback(eng::Ref* sender, TouchType type);
    // As if the close button were pressed.
    void close() override;

    // The date the popup opened on; it signs for that date.
    CalendarDate _today;
    eng::Widget* _dayWidget = nullptr;
    int _signDay = 1;
    eng::Button* _signButton = nullptr;

private:
    void addSignButton();
    void showDays();
};
