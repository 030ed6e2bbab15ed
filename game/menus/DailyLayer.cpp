/*
 * Shows the sign-in week and takes at most one reward per opening. init reads the date once and
 * hands it to SignInWeek::openOn before showDays asks which days are signed, so the ticks belong
 * to the week just opened. showDays leaves the day to sign in _signDay, and signCallback passes it
 * with the stored _today to SignInWeek::sign. Both buttons end in closeWithSound.
 */
#include "game/menus/DailyLayer.h"

#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/WidgetLookup.h"
#include "game/menus/SignInWeek.h"
#include "game/playerdata/QvHelper.h"

namespace {

const eng::Vec2 SIGN_BUTTON_SPOT(320, 216);  // inside the card, under day 7
constexpr float SIGN_BUTTON_SCALE = 1.2f;
constexpr float SIGN_WORD_SCALE = 1.5f;
constexpr float PULSE_SCALE = 1.06f;
constexpr float PULSE_SECONDS = 0.6f;
constexpr uint8_t TAKEN_OPACITY = 110;
constexpr const char* PAID_SOUND = "star";

// A day taken this week shows its reward faintly under the tick.
void fadeRewards(eng::Node* day) {
    // The tick and the day's word keep their opacity, so a taken day can still be read.
    for (eng::Node* part : day->getChildren())
        if (part->getName() != "check" && part->getName() != "day_word") part->setOpacity(TAKEN_OPACITY);
}

}  // namespace

DailyLayer* DailyLayer::create() { return eng::createWith(&DailyLayer::init); }

bool DailyLayer::init() {
    if (!MyBaseLayer::init()) return false;
    setName("DailyLayer");
    if (!loadLayout(LAYOUT_FILE)) return false;
    std::optional<CalendarDate> today = CalendarDate::read(QvHelper::getInstance()->getOnlineDate());
    // Without a readable date _today is a default CalendarDate, while openOn below still gets the
    // empty optional and can tell the two apart.
    _today = today.value_or(CalendarDate());
    SignInWeek::openOn(today);
    if (eng::Widget* closeButton = eng::requireWidget(_rootNode, "bt_close", LAYOUT_FILE))
        closeButton->addTouchEventListener([this](eng::Ref* sender, TouchType type) { closeCallback(sender, type); });
    addSignButton();
    showDays();
    return true;
}

void DailyLayer::addSignButton() {
    _signButton = eng::Button::create("public/button_yellow.png", "public/button_yellow_down.png");
    if (!_signButton) return;
    _signButton->setPosition(SIGN_BUTTON_SPOT);
    _signButton->setScale(SIGN_BUTTON_SCALE);
    _signButton->setName("bt_sign");
    _rootNode->addChild(_signButton);
    eng::ImageView* word = eng::ImageView::create("public/word/reward_all.png");
    if (word) {
        eng::Size size = _signButton->getContentSize();
        word->setPosition(size.width / 2, size.height / 2);
        word->setScale(SIGN_WORD_SCALE);
        _signButton->addChild(word);
    }
    _signButton->addTouchEventListener([this](eng::Ref* sender, TouchType type) { signCallback(sender, type); });
}

void DailyLayer::showDays() {
    // Starts at 1 and grows by one for each signed day: with days 1 to 3 signed it ends at 4, with
    // none it stays 1.
    _signDay = 1;
    // The layout sets the length: the walk stops at the first missing "day_N", so _dayWidget is
    // null afterwards.
    for (int n = 1;; ++n) {
        _dayWidget = eng::findWidget(_rootNode, "day_" + std::to_string(n));
        if (!_dayWidget) break;
        // A day widget numbered past DAYS is shown unticked and closed, without asking SignInWeek
        // about a day outside its week.
        bool done = n <= SignInWeek::DAYS && SignInWeek::isSigned(n);
        if (eng::Widget* check = eng::findChildWidget(_dayWidget, "check")) check->setVisible(done);
        if (done) fadeRewards(_dayWidget);
        _signDay += done;
        bool open = n <= SignInWeek::DAYS && SignInWeek::canSign(n);
        _dayWidget->setBright(open);
        if (eng::Widget* today = eng::findChildWidget(_dayWidget, "today")) today->setVisible(open);
        if (open) breathe(_dayWidget, PULSE_SCALE, PULSE_SECONDS);  // the eye finds it among the seven
    }
}

// Closes also when there was nothing to sign today.
void DailyLayer::signCallback(eng::Ref*, TouchType type) {
    if (!eng::Widget::released(type)) return;
    // sign decides whether the day counts; the sound marks only a sign it accepted.
    if (SignInWeek::sign(_signDay, _today)) QvHelper::getInstance()->playSoundEffect_1(PAID_SOUND);
    closeWithSound();
}

void DailyLayer::closeCallback(eng::Ref*, TouchType type) {
    if (eng::Widget::released(type)) close();
}

void DailyLayer::close() { closeWithSound(); }
