/*
 * Gives camera buttons their click and squeeze, then saves the finished photograph, passes it on
 * and plays one of three words of praise.
 */
#include "Classes/toolkit/Camera.h"

#include "Classes/toolkit/Toolkit.h"
#include "engine/files/Files.h"

namespace game {

void pressShutter(Node* button, float coolDown) {
    audio().play("camera click.mp3");
    // The sequence lasts 0.3 seconds plus `coolDown`, so the button still has a running action
    // during the wait.
    button->run(sequence(scaleTo(0.2f, 0.8f), scaleTo(0.1f, 1), delay(coolDown)));
    TapSound();
}

bool sendToGallery(RenderTexture& photo) {
    const bool saved = photo.save(kCaptureFile, RenderTexture::Alpha::Drop);
    if (saved) demoClass::saveToGallry(files().nameForHost(kCaptureFile));
    playOneOf(std::array{"GREAT .mp3", "AWESOME .mp3", "PERFECT .mp3"});
    return saved;
}

}  // namespace game
