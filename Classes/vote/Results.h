#pragma once

#include "Classes/toolkit/Camera.h"
#include "Classes/vote/Contest.h"
#include "engine/widgets/ProgressTimer.h"

namespace game::vote {

struct Podium;

/// The results poster: four contestants with their medals, three stars, a camera and a close button.
/// Places and stars are pure chance.
class Results : public ScenePart {
public:
    Results(Node& scene, const Stage& stage);

    void random_position();
    /// The poster comes, throbs and goes by itself.
    void present();

    bool cameraHolds(Vec2 point) const;
    void takePhoto();
    /// True once, even while the poster is away.
    bool closeButtonHolds(Vec2 point) const { return isReady(closeButton_) && closeButton_->holds(point); }
    void close();

private:
    void addContestants();
    void addButtons();
    void addMedals();
    void addStars();
    void addBottomBar();
    void Star_Fill();
    void expose(RenderTexture& photo);

    const Stage& stage_;
    const Podium& podium_;
    Layer* results_layer;
    std::array<Sprite*, kContestants> contestants_{};
    std::array<ProgressTimer*, 3> starFills_{};
    Sprite* closeButton_ = nullptr;
    Sprite* camera_ = nullptr;
    std::vector<Node*> leftOutOfPhotos_;
};

}  // namespace game::vote
