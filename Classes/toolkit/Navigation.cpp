/*
 * Reports a newly opened screen to analytics, then turns off the home popup and the more button.
 */
#include "Classes/toolkit/Navigation.h"

#include "Classes/app/GoogleAnalytics.h"
#include "Classes/app/demoClass.h"

namespace game {

void announceScreen(const char* screenName) {
    GoogleAnalytics::sendScreen(screenName);
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::QELPromotion_HideMoreButton();
}

}  // namespace game
