#pragma once

#include <array>
#include <memory>
#include <set>

#include "Classes/hospital/Treatment.h"
#include "Classes/toolkit/Level.h"
#include "Classes/toolkit/ParticleCommon.h"
#include "Classes/toolkit/ProgressBadge.h"

namespace game::hospital {

/// How much lower than their nominal places the drip stand, the exit and some markers are.
inline constexpr Vec2 kLowered{0, -40};

/// The hospital ward. The four cats come in one by one, each for another of the six treatments.
class Doctore_View final : public Level {
public:
    Doctore_View();

    static std::shared_ptr<Doctore_View> create() { return std::make_shared<Doctore_View>(); }
    static ScenePtr scene() { return Scene::holding<Doctore_View>("Doctore_View"); }

    // For the treatments.
    int patientNumber() const { return patientNumber_; }
    Skeleton* patient() const { return patients_.at(patientNumber_ - 1); }
    Sprite* background() const { return background_; }
    Sprite* tray() const { return tray_; }
    HintAnimation* hint() const { return HandIndication; }
    ParticleCommon* markers() const { return markers_; }

    void ComeTray();
    void OutTyar();
    void pointAtTray();
    void PickTool();
    /// After a drag that missed.
    void PutTool();
    void Done_Individual_Tool();
    void Appriciation();
    void ManageTouch() { enableTouch(); }
    /// Touch off, and on again after a while.
    void pauseTouch(float seconds);

    void backKey() override;
    /// The ward has no arrows of its own to call this.
    void level_redirect(MenuItem* item) override;

private:
    void addPatients();
    void addThinkBubble();

    void ChangeCharecter();
    void ShowThinkBubble();
    void startThinking();
    void OutCharacter();
    void progress_fun();
    void endVisit();
    void NextScene() override { roundFadeTo(SceneId::Spa, 0.9f); }

    void onTouches(TouchPhase phase, Touches touches) override;
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    bool isDragging() const { return treatment_ && treatment_->isDragging(); }

    Sprite* background_;
    ProgressBadge gauge_;
    HintAnimation* HandIndication;
    ParticleCommon* markers_;
    Sprite* bubble_ = nullptr;
    Sprite* thought_ = nullptr;
    Sprite* tray_;

    std::array<Skeleton*, 4> patients_{};
    /// In the order of their pictures in the think bubble.
    std::array<std::unique_ptr<Treatment>, 6> treatments_;
    /// 0 and null until the first patient is called.
    int patientNumber_ = 0;
    Treatment* treatment_ = nullptr;
    std::set<int> patientsTreated_;
    std::set<int> treatmentsUsed_;
};

}  // namespace game::hospital
