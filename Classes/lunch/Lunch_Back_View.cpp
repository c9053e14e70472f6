#include "Classes/lunch/Lunch_Back_View.h"

namespace game::lunch {
namespace {

const Route kRoute{SceneId::Lunch, Lunch_Back_View::scene};

void touchFirstOf(std::initializer_list<Tool*> tools, Vec2 point) {
    for (Tool* tool : tools) {
        if (tool->touch(point)) return;
    }
}

}  // namespace

Lunch_Back_View::Lunch_Back_View() : Level({SceneId::Lunch, "Larkmeadow_LunchBackView"}) {
    enableTouch();
    followFirstFingerOnly();
    run(soundAfter(1.2f, "WISH TO HAVE SOME REFRESHMENTS.mp3", 2.5f));
    run(soundAfter(2.0f, "Pool Ambiance.mp3", 26));
    addHomeButton(100, {980, 725});
    terrace_.addPool();

    // This level has its arrows, but never shows them.
    addArrows(Arrow{SceneId::PoolDecoration, {230, 715}}, Arrow{SceneId::LostAndFound, {972 + I5_Width, 634}}, 50);
    for (const auto& arrow : arrows()->children()) arrow->setScale(0);
}

void Lunch_Back_View::touchBegan(Vec2 point) {
    if (homeButton()->holds(point)) pressHome();
    // No cat is moved while one of them may be drinking.
    const bool isOnCat = !juice_.isInUse() && swimming_.pick(point);
    if (!isOnCat) touchFirstOf({&food_, &juice_, &towel_}, point);
    // The sun cream and the umbrellas wait for their taps among the cats, so a cat does not keep a touch from these.
    touchFirstOf({&sunCream_, &cap_, &umbrellas_}, point);
}

void Lunch_Back_View::touchMoved(Vec2 point) {
    swimming_.drag(point);
    for (Tool* tool : tools()) tool->drag(point);
}

void Lunch_Back_View::touchEnded(Vec2 /*point*/) {
    swimming_.release();
    for (Tool* tool : tools()) tool->release();
}

}  // namespace game::lunch
