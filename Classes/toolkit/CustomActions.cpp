/*
 * Supplies actions that play a sound, switch a picture or change the drawing order, so that such
 * effects can sit inside sequences.
 */
#include "Classes/toolkit/CustomActions.h"

#include "engine/Services.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"

namespace game {

std::unique_ptr<SoundAction> SoundAction::create(std::string file, float seconds) {
    return std::make_unique<SoundAction>(std::move(file), seconds);
}

void SoundAction::onStart() {
    id_ = audio().play(file_);
}

void SoundAction::onStop() {
    // The id kept by onStart limits the stop to this action's own sound.
    audio().stop(id_);
}

std::unique_ptr<ImageChange> ImageChange::create(std::string file, float seconds) {
    return std::make_unique<ImageChange>(std::move(file), seconds);
}

void ImageChange::onStart() {
    // The delay equals this action's own duration, so the new picture comes when that time is up,
    // not at the start.
    target().run(sequence(delay(duration()), frames({file_}, 0.1f)));
}

void ZorderChange::onStart() {
    target().setZ(static_cast<int>(z_));
}

ActionPtr soundAfter(float wait, std::string file, float seconds) {
    return sequence(delay(wait), SoundAction::create(std::move(file), seconds));
}

}  // namespace game
