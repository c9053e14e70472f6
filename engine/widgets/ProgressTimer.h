#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that fills in from the bottom.
class ProgressTimer : public Sprite {
public:
    using Sprite::Sprite;

    static std::shared_ptr<ProgressTimer> create(const std::string& file) {
        return std::make_shared<ProgressTimer>(file);
    }

    float percentage() const { return percentage_; }
    /// Clamped to 0 to 100.
    void setPercentage(float percentage);

private:
    void draw(Renderer& renderer, const Transform& toTarget) override;

    float percentage_ = 0;
};

}  // namespace engine
