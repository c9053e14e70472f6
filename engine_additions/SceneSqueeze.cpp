#include "engine_additions/SceneSqueeze.h"

#include "engine/Services.h"
#include "engine/files/Settings.h"

namespace engine {

// A transition takes the ratio for both its scenes, and hands it on to the incoming one when it finishes.
void installSceneSqueeze(Director& director) {
    director.setChangeHook([](Scene* outgoing, Scene& incoming) {
        if (outgoing) {
            outgoing->stopActions();
            outgoing->setScaleY(1);
        }
        incoming.setScaleY(settings().getFloat(kScaleRatioKey));
    });
}

}  // namespace engine
