#include "Classes/dress_up/PhotoBooth.h"

#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"

namespace game::dress_up {
namespace {

constexpr Vec2 kPrintHome{506, 402};
constexpr Vec2 kMountHome{499, 373};

void showForAMoment(Sprite* sprite, Vec2 home) {
    sprite->setVisible(true);
    sprite->run(sequence(delay(1), moveTo(0.5f, sprite->position() + Vec2{1200, 0}), hide(), place(home)));
}

}  // namespace

PhotoBooth::PhotoBooth(Node& layer, Sprite* background, const Models& models)
    : ScenePart(layer),
      background_(background),
      models_(models),
      frame_(addHiddenSprite(&layer, "acupauncture_Frame.png", {506, 390}, 2)),
      print_(addHiddenSprite(&layer, "acupauncture_Frame.png", kPrintHome, 15)),
      mount_(addHiddenSprite(&layer, "PB_Photo_frame.png", {502, 395}, 10)) {
    frame_->setScale({1.78f, 1.6f});
    print_->setRotation(-11);
}

void PhotoBooth::addCamera() {
    camera_ = addSprite(layer(), "VoteView_camera.png", {955, 90});
}

void PhotoBooth::touchBegan(Vec2 point) {
    if (camera_ && camera_->holds(point) && !isBusy(camera_)) takePhoto();
}

void PhotoBooth::takePhoto() {
    // Every photograph has the same name, so the last one must not stay in the cache.
    textures().clear();
    pressShutter(camera_, 3.5f);
    RenderTexture photo(My_ScreenSize);
    expose(photo);
    if (sendToGallery(photo)) after(1.0f, &PhotoBooth::setPhotoframe);
}

// The nodes are drawn without their ancestors' transforms, so a banner's squeeze stays out of the picture.
void PhotoBooth::expose(RenderTexture& photo) {
    frame_->setVisible(true);
    photo.paint([this](Painter& painter) {
        painter.draw(background_);
        for (Skeleton* cat : models_.cats()) painter.draw(cat);
        painter.draw(frame_);
    });
    frame_->setVisible(false);
}

void PhotoBooth::setPhotoframe() {
    print_->swapTexture(files().writablePath(kCaptureFile));
    showForAMoment(print_, kPrintHome);
    showForAMoment(mount_, kMountHome);
}

}  // namespace game::dress_up
