#pragma once

// What nearly every scene is written with.
#include <array>

#include "Classes/app/Globals.h"
#include "Classes/app/Routes.h"
#include "Classes/app/demoClass.h"
#include "Classes/toolkit/Chance.h"
#include "Classes/toolkit/CustomActions.h"
#include "Classes/toolkit/Effects.h"
#include "Classes/toolkit/HintAnimation.h"
#include "Classes/toolkit/ParticleSetup.h"
#include "Classes/toolkit/ScenePart.h"
#include "Classes/toolkit/Sounds.h"
#include "Classes/toolkit/Staging.h"
#include "engine/Services.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
