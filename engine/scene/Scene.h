#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"

namespace engine {

/// The root of what is on screen.
class Scene : public Layer {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    /// A scene with a new `Content` layer in it, named after that layer's class.
    template <class Content>
    static std::shared_ptr<Scene> holding(std::string name) {
        auto scene = std::make_shared<Scene>(std::move(name));
        scene->add(std::make_shared<Content>());
        return scene;
    }

    const std::string& name() const { return name_; }

private:
    std::string name_;
};

using ScenePtr = std::shared_ptr<Scene>;
/// Building a scene has effects, so it is only done once the change has been accepted.
using SceneFactory = std::function<ScenePtr()>;

}  // namespace engine
