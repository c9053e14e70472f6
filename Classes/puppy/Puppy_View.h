#pragma once

#include "Classes/puppy/BandAids.h"
#include "Classes/puppy/Magnifier.h"
#include "Classes/puppy/Trimmer.h"
#include "Classes/puppy/Tweezers.h"
#include "Classes/puppy/XRay.h"

namespace game::puppy {

/// A puppy is cut free from a fallen branch, and then given four more treatments in any order.
class Puppy_View final : public Level {
public:
    Puppy_View();

    static std::shared_ptr<Puppy_View> create() { return std::make_shared<Puppy_View>(); }
    static ScenePtr scene() { return Scene::holding<Puppy_View>("Puppy_View"); }

    void Replace_Level() override;

private:
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void level_redirect(MenuItem* arrow) override;

    void SndPuppy() { audio().play("TIME TO HELP THE PUPPY .mp3"); }
    /// Follows every treatment, and ends the level after the last.
    void Phase_Complete();

    Rescue rescue_;
    Trimmer trimmer_{rescue_};
    Tweezers tweezers_{rescue_};
    Magnifier magnifier_{rescue_};
    XRay xRay_{rescue_};
    BandAids bandAids_{rescue_};
    const std::array<Treatment*, kToolCount> treatments_{&trimmer_, &tweezers_, &magnifier_, &xRay_, &bandAids_};
    Treatment* lastTaken_ = nullptr;
};

}  // namespace game::puppy
