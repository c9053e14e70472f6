#pragma once

#include <string>

#include "Classes/app/Globals.h"
#include "engine/actions/Action.h"
#include "engine/audio/AudioOutput.h"

namespace game {

/// A sound that lasts exactly as long as the action: it is cut when the action ends or is stopped.
class SoundAction final : public Action {
public:
    SoundAction(std::string file, float seconds) : Action(seconds), file_(std::move(file)) {}

    static std::unique_ptr<SoundAction> create(std::string file, float seconds);

    const std::string& getFileName() const { return file_; }
    /// 0 until it has started.
    EffectId getID() const { return id_; }
    std::unique_ptr<SoundAction> clone() const { return create(file_, duration()); }
    std::unique_ptr<SoundAction> reverse() const { return clone(); }

private:
    void onStart() override;
    void onStop() override;

    std::string file_;
    EffectId id_ = 0;
};

/// Switches a sprite's picture when the duration has passed. The switch is an action of its own on the sprite, so
/// only stopping all of the sprite's actions prevents it.
class ImageChange final : public Action {
public:
    ImageChange(std::string file, float seconds) : Action(seconds), file_(std::move(file)) {}

    static std::unique_ptr<ImageChange> create(std::string file, float seconds = 0);

    const std::string& getFileName() const { return file_; }
    std::unique_ptr<ImageChange> clone() const { return create(file_, duration()); }

private:
    void onStart() override;

    std::string file_;
};

class ZorderChange final : public Action {
public:
    explicit ZorderChange(unsigned z) : Action(0), z_(z) {}

    static std::unique_ptr<ZorderChange> create(unsigned z) { return std::make_unique<ZorderChange>(z); }

    const unsigned& getFileName() const { return z_; }

private:
    void onStart() override;

    unsigned z_;
};

/// A delay, then a SoundAction.
ActionPtr soundAfter(float wait, std::string file, float seconds);

}  // namespace game
