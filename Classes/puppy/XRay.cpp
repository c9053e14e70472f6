/*
 * Lets a dragged frame show bones where the puppy is, by cutting a window out of a second picture
 * of the scene. That picture is painted when the tool is taken, and frame and window then move
 * together over it. When the tip meets the fracture, the tool state turns Busy and stays so
 * through the choice of a tape, until finish() frees the other tools.
 */
#include "Classes/puppy/XRay.h"

namespace game::puppy {
namespace {

constexpr Vec2 kFracture{546, 138};
constexpr Vec2 kTapePlaces[] = {{387, 191}, {387, 301}, {387, 411}, {387, 521}, {387, 631},
                                {670, 191}, {670, 301}, {670, 411}, {670, 521}, {670, 631}};

}  // namespace

// window_ takes its texture from view_, so view_ has to stay declared before it.
XRay::XRay(Rescue& rescue)
    : Treatment(rescue, {.tool = Tool::XRay, .picture = "Puppy_xray.png", .rest = {112, 299}, .heldZ = 60}),
      bones_(addHiddenSprite(layer(), "Puppy_x_ray_injuries.png", {520, 344})),
      window_(layer()->add(std::make_shared<Sprite>(view_->texture()), 40)),
      injury_(addSprite(layer(), "Puppy_xray_injuries.png", kFracture, 41)),
      pointer_(addHiddenSprite(layer(), "Puppy_arrow.png", kFracture, 50)),
      tape_(addHiddenSprite(layer(), "Puppy_fascia1.png", {545, 148}, 50)),
      panel_(rescue, "Puppy_fascia%d_thumb.png", kTapePlaces, [this](MenuItem* item) { Fascia_Action(item); }) {
    window_->setFlippedY(true);
    park(window_);
    pointer_->run(pulse(0.5f, 0.9f, 1.5f));
    tape_->setScale({0.9f, 1.5f});
}

void XRay::onTaken() {
    xray_sound_id.playLooped("X-ray.mp3");
    puppy_.holdStill();
    rescue_.aimAt(kFracture);
    ClearTexture();
}

void XRay::ClearTexture() {
    view_->clear(kBlack);
    // The bones are visible just for the painting, so they get into the texture but not into the
    // scene itself. The puppy is not painted.
    bones_->setVisible(true);
    view_->paint([this](Painter& painter) {
        painter.draw(rescue_.background);
        painter.draw(rescue_.toolPanel);
        painter.draw(bones_);
        for (int i = 0; i < kToolCount; ++i) painter.draw(rescue_.slot(static_cast<Tool>(i)));
    });
    bones_->setVisible(false);
}

void XRay::drag(Vec2 finger) {
    // Above the window at 40 and the injury at 41, but below the pointer at 50; take() had raised
    // it to 60.
    sprite_->setZ(43);
    lookAt(finger + Vec2{35, 40});
    // A finger at {511, 93} puts the tip exactly on the fracture at {546, 138}.
    if (tipOnTarget(finger + Vec2{35, 45})) findFracture();
}

void XRay::lookAt(Vec2 point) {
    sprite_->setPosition(point);
    window_->setPosition(point);
    // The region is centred on the window's own position, so the bones in it line up with the
    // scene around it.
    window_->setRegion(Rect::around(point, sprite_->size()));
}

void XRay::onReleased() {
    xray_sound_id.stop();
    puppy_.Idal_Animation();
    park(window_);
}

void XRay::findFracture() {
    // From here the view ignores moves and the release, so the frame stays where lookAt() puts it
    // below.
    rescue_.tool_state = ToolState::Busy;
    rescue_.parkTarget();
    xray_sound_id.stop();
    layer()->run(sequence(SoundAction::create("AW THE PUPPY IS HAVING A FRACTURE .mp3", 2.3f),
                          SoundAction::create("NEEDS A PLASTER .mp3", 2.0f)));
    puppy_.Ideal_ToHappy(Reaction::LookDown);
    pointer_->setVisible(true);
    lookAt(kFracture);
    MyEffect::ShakingJelly(sprite_, 0.2f);
    after(3.5f, &XRay::Open_Fascia);
}

void XRay::Open_Fascia() {
    for (Sprite* part : {sprite_, window_}) part->run(moveTo(0.5f, {-500, 512}));
    panel_.open();
    audio().play("SELECT A NICE PLASTER FOR THE PUPPY .mp3");
}

void XRay::Fascia_Action(MenuItem* item) {
    // The item's tag is the picture's number: tag 3 gives Puppy_fascia3.png.
    tape_->swapTexture(numbered("Puppy_fascia%d.png", item->tag()));
    tape_->setVisible(true);
    pointer_->setVisible(false);
    injury_->setVisible(false);
    rescue_.advanceProgress();
    after(0.7f, &XRay::Close_Fascia);
}

void XRay::Close_Fascia() {
    panel_.close();
    Rescue::Appreciation_Sound();
    rescue_.burst(tape_->position(), 0.3f);
    layer()->run(soundAfter(0.3f, "fascia tape put.mp3", 2.0f));
    puppy_.Ideal_ToHappy(Reaction::Beam);
    finish(1.0f);
}

}  // namespace game::puppy
