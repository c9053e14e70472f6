/*
 * Sets out one picture per cat, tells which of them a point falls on, and answers a press with a
 * throb, sparkles and a sound. Coats count from 1 and pictures from 0, so coatAt() adds one and
 * press() takes it off again.
 */
#include "Classes/dress_up/Portraits.h"

namespace game::dress_up {

Portraits::Portraits(Node* parent, const Places& places, float scale) : scale_(scale) {
    for (int index = 0; index < Models::kCount; ++index) {
        pictures_[index] = addSprite(parent, numbered("DressUp_CharSelec_%d.png", index + 1), places[index]);
        pictures_[index]->setScale(scale);
    }
}

std::optional<int> Portraits::coatAt(Vec2 point) const {
    for (int index = 0; index < Models::kCount; ++index) {
        if (pictures_[index]->holds(point)) return index + 1;
    }
    return std::nullopt;
}

void Portraits::press(int coat, Node* scene) const {
    Sprite* picture = pictures_.at(coat - 1);
    // Ends at the scale given to the constructor, so repeated presses leave the size alone: a
    // picture at 0.5 dips to 0.4 and returns.
    picture->run(throb(0.2f, scale_ - 0.1f, scale_));
    addSparkles(scene, picture->position());
    audio().play("particle 1.mp3");
}

void addSparkles(Node* scene, Vec2 point) {
    addParticles(scene, "Room_Decoration_Particle.plist", point, 20)->removeWhenFinished();
}

}  // namespace game::dress_up
