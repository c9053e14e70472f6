/*
 * Hands touches to five treatments and ends the level once all of them are done. A touch on an
 * offered slot picks the treatment, which the moves then drag and the end of the touch releases,
 * for as long as the shared tool state is InHand. Finished treatments report through the callback
 * given to the rescue, which checks for the end after the wait they ask for.
 */
#include "Classes/puppy/Puppy_View.h"

#include <algorithm>

namespace game::puppy {
namespace {

const Route kRoute{SceneId::Puppy, Puppy_View::scene};

}  // namespace

Puppy_View::Puppy_View()
    : Level({SceneId::Puppy, "Larkmeadow_PuppyView"}),
      rescue_(*this, [this](float wait) { after(wait, &Puppy_View::Phase_Complete); }) {
    addHomeButton(100);
    addArrows(Arrow{SceneId::LostAndFound, {250, 720}}, Arrow{SceneId::DressUp, {972 + 2 * I5_Width, 634}}, 10);
    enableTouch();
    after(1.0f, &Puppy_View::SndPuppy);
}

void Puppy_View::touchBegan(Vec2 point) {
    if (homeButton()->holds(point)) pressHome();
    if (rescue_.isOverlayOpen()) return magnifier_.hitLouseAt(point);
    for (Treatment* treatment : treatments_) {
        if (!treatment->isOfferedAt(point)) continue;
        lastTaken_ = treatment;
        return treatment->take();
    }
}

void Puppy_View::touchMoved(Vec2 point) {
    // lastTaken_ cannot be null here, because touchBegan() stores it before take() sets InHand.
    if (rescue_.tool_state == ToolState::InHand) lastTaken_->drag(point);
}

void Puppy_View::touchEnded(Vec2 /*point*/) {
    rescue_.showButtons();
    if (rescue_.tool_state == ToolState::InHand) lastTaken_->release();
}

void Puppy_View::level_redirect(MenuItem* arrow) {
    // A tool used on the way out could start a looping sound that nothing would stop.
    disableTouch();
    Level::level_redirect(arrow);
}

void Puppy_View::Phase_Complete() {
    // Returns early until the last treatment is done, in whatever order they were finished.
    if (!std::ranges::all_of(treatments_, &Treatment::isDone)) return;
    rescue_.particles->ResetParticle(Burst::Phase, kScreenCentre, 1.0f);
    run(soundAfter(1.2f, "LOOK THE PUPPY IS PERFECT NOW .mp3", 2.76f));
    rescue_.puppy.rejoice();
    after(4.5f, &Puppy_View::Replace_Level);
}

void Puppy_View::Replace_Level() {
    cancelTimers();
    Level::Replace_Level();
}

}  // namespace game::puppy
