#pragma once

#include "Classes/dress_up/Models.h"
#include "Classes/toolkit/Camera.h"

namespace game::dress_up {

/// The camera: it puts the room and the cat in a frame, hands that to the gallery, and shows the print for a moment.
class PhotoBooth : public ScenePart {
public:
    /// The print's mount lies over the cats by being added after them.
    PhotoBooth(Node& layer, Sprite* background, const Models& models);

    void addCamera();
    void touchBegan(Vec2 point);
    void setPhotoframe();

private:
    void takePhoto();
    void expose(RenderTexture& photo);

    Sprite* background_;
    const Models& models_;
    Sprite* frame_;
    Sprite* print_;
    Sprite* mount_;
    Sprite* camera_ = nullptr;
};

}  // namespace game::dress_up
