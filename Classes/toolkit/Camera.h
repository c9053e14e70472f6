#pragma once

#include "Classes/app/Globals.h"
#include "engine/widgets/RenderTexture.h"

// The two halves of what every camera button does. Between them, the scene draws its photograph.
namespace game {

/// The click, and the button giving under the finger. It stays busy for `coolDown` seconds more.
void pressShutter(Node* button, float coolDown = 0);

/// Saves the photograph as `kCaptureFile`, hands it to the gallery and praises it.
/// False if it could not be saved: the gallery then gets nothing, rather than an older picture.
bool sendToGallery(RenderTexture& photo);

}  // namespace game
